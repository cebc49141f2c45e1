// Writes the profile fixture: make_profile_fixture tests/profile/fixtures/profile-v1.db
#include <sys/stat.h>

#include <cstdio>

#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"
#include "tests/profile/fixture_profile.h"

// Fills a new store at the given path with the fixture profile through PlayerProfile; the exit
// code is 0 when written, 1 when the path already exists and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_profile_fixture NEW_FILE\n");
        return 2;
    }
    struct stat st {};
    if (::stat(argv[1], &st) == 0) {
        std::fprintf(stderr, "%s exists; a fixture is never overwritten\n", argv[1]);
        return 1;
    }
    {
        auto opened = sk::KeyValueStore::Open(argv[1]);
        sk::PlayerProfile::Use(&opened.store);
        sk::test::WriteFixtureProfile();
        // The profile lets go of the store before the block destroys it.
        sk::PlayerProfile::Use(nullptr);
    }  // closing checkpoints the journal into the file
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
