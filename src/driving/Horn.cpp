/*
 * Counts holds, so the first press plays and the last release stops.
 */
#include "driving/Horn.h"

void Horn::Press() {
    if (holds_++ == 0 && sound) sound->Play();
}

void Horn::Release() {
    // A release that follows OnDisable finds zero and must not go negative.
    if (holds_ == 0) return;
    if (--holds_ == 0 && sound) sound->Stop();
}

void Horn::OnDisable() {
    holds_ = 0;
    if (sound) sound->Stop();
}
