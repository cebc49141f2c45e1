// What the health bars need of the survival course: how many revives it still offers.
// (The course generator itself grows on this component.)
#pragma once
#include "platform/scene/component.h"

namespace sk::duel {

class SurvivalCourse final : public Component {
public:
    int NumberReset = 1;   // revives for a rewarded video still offered this run
};

}  // namespace sk::duel
