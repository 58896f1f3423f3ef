/*
 * Chooses which magazine swap a reload plays and, through the per-frame hook, matches the visible
 * belt to the clip count.
 */
#include "game/weapons/machinegun.h"

namespace {
constexpr float kRefillAt = 0.35f;
const char* const kBulletNames[] = {"bullet1", "bullet2", "bullet3", "bullet4",
                                    "bullet5", "bullet6", "bullet7", "bullet8"};
}  // namespace

machinegun::machinegun() {
    kickFrom_ = -0.05f;
    kickTo_ = 0.05f;
    pitchFrom_ = 0.9f;
    pitchRange_ = 0.2f;
}

void machinegun::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("reload2Anim", reload2Anim);
    r.Field("reload2Sound", reload2Sound);
    for (int i = 0; i < kBeltRounds; ++i) r.Field(kBulletNames[i], bullets[std::size_t(i)]);
}

void machinegun::StartReload() {
    // An empty clip gets the long reload unless the reserve is under 6: 0 left with 100 in reserve
    // is long, 3 left is short.
    const bool shortReload = (currentammo >= 1 && currentammo <= kFewRounds) || ammo < kFewRounds;
    if (shortReload)
        SwapMagazine(reload2Anim, reload2Sound.Get(), kRefillAt);
    else
        SwapMagazine(reloadAnim, reloadSound.Get(), kRefillAt);
}

void machinegun::ShowRounds() {
    // With 9 or more rounds every model shows; with 3, just bullet1 to bullet3.
    for (int i = 0; i < kBeltRounds; ++i)
        if (engine::GameObject* round = bullets[std::size_t(i)].Get())
            round->SetActive(currentammo > kBeltRounds || i < currentammo);
}
