// A block dropper: it keeps a few blocks out of sight and, after a first wait and then at a
// steady rhythm, drops the first free one from a random place above the map. While every block
// is out, that drop is skipped.
#pragma once
#include <string>
#include <vector>

#include "platform/core/recycled_blocks.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

// A prop's kept copies, recycled with their objects: the list made again each round takes no memory.
using PropCopies = std::vector<Ref<GameObject>, RecycledAllocator<Ref<GameObject>, recycled::Shelf::Objects>>;

// `count` inactive copies of template `name`, as scene roots; none when it is unknown.
PropCopies SpawnInactiveCopies(const std::string& name, int count);

class Createrrain final : public Component {
public:
    std::string bloc = "blocChute";         // template of the dropped blocks
    int pooledAmount = 3;
    float fireTime = 10;                    // seconds between drops
    float TimeDepartBloc = 5;               // seconds before the first
    float MinPosition = -10, MaxPosition = 10;             // world x of a drop
    float hauteurObjectmin = 15, hauteurObjectmax = 18;    // world y of a drop
    PropCopies blocs;

    void CreateBloc();   // one drop

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
};

namespace maps {
// The dropped block: a wooden crate that falls, lies where it lands and is cleared after a while.
GameObject* BuildDroppedCrate();
// A dropper over `map` dropping between world x `minX` and `maxX`.
GameObject* BuildCreaterrain(Transform* map, float minX, float maxX);
}  // namespace maps

}  // namespace sk::duel
