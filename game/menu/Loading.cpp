#include "game/menu/Loading.h"

namespace Vendrel {

void Loading::LoadScene(const std::string& /*SceneName*/) {}

void Loading::LoadScene(int /*SceneIndex*/) {}

}  // namespace Vendrel
