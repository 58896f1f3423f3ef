/*
 * Runs the saw's clip, sound and blade texture from whether fire() was reached this frame. Update
 * clears sawing_ before the inherited Update, which may call fire() to set it; testing the flag
 * earlier would stop the saw while fire is held.
 */
#include "game/weapons/chainsaw.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"

void chainsaw::Reflect(engine::Reflector& r) {
    genericShooter::Reflect(r);
    r.Field("bladeMaterial", bladeMaterial);
    r.Field("panningSpeed", panningSpeed);
}

void chainsaw::fire() {
    if (!myanimation) return;
    sawing_ = true;
    if (myanimation->IsPlaying(fireAnim) || ClipPlaying()) return;
    PlayOn(fireAudioSource.Get(), fireSound.Get());
    myanimation->Play(fireAnim);
}

void chainsaw::Update() {
    sawing_ = false;
    genericShooter::Update();
    if (!myanimation || !myanimation->IsPlaying(fireAnim)) return;
    if (!sawing_) {
        myanimation->Stop();
        if (fireAudioSource) fireAudioSource->Stop();
    } else if (bladeMaterial) {
        bladeMaterial->TextureOffset(bladeMaterial->TextureOffset() + panningSpeed * engine::GetTime().DeltaTime());
    }
}
