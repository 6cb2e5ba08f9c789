/*
 * Passes the owner to the base socket and records it as its window.
 */
#include "updater/gui/WindowOwnedVersionCheckSocket.h"

WindowOwnedVersionCheckSocket::WindowOwnedVersionCheckSocket(framework::Window* owner) : VersionCheckSocket(owner) {
    _SetWindow(owner);
}
