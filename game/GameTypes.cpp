#include "game/GameTypes.h"

#include "game/data/GameData.h"
#include "game/data/Generic.h"
#include "game/menu/MissionDetail.h"
#include "game/missions/SoundController.h"

namespace Vendrel {

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.Register<GameData>("GameData");
    types.Register<Generic>("Generic");
    types.Register<MissionDetail>("MissionDetail");
    types.Register<SoundController>("SoundController");
}

}  // namespace Vendrel
