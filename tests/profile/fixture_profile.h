// The content of the committed profile fixture, written into the current profile. The fixture
// file itself is made once by make_profile_fixture; the fixture test checks both against one
// literal table.
#pragma once

namespace sk::test {
void WriteFixtureProfile();
}
