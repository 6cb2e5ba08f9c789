#pragma once
#include <QString>

#include "app/Module1.h"

namespace framework {
class Window;
}

// The Module1 routines that reach a window, the application's preferences store or the desktop.
namespace Module1 {

// Writes text into the main window's status line and starts the timer that empties it again.
// The caller makes the line visible.
void ShowInfoLine(const QString& text);

// The seven settings to and from the application's store. Without an application object there
// is no store, and they do nothing.
void PrefsWrite();
void SavePrefsWindows();
void PrefsRead();
void LesePrefs();

// Centres child over parent.
void CenterWindow(framework::Window* parent, framework::Window* child);

// Opens the donation page in the browser.
void OpenDonationURL();

// Makes a fresh hardware report, then opens the support mail in the mail program.
void SendSupportRequest();
// Opens the feature-request mail in the mail program.
void SendFeatureRequest();
// Open the share pages and the maker's pages of the two networks in the browser.
void ShareOnTwitter();
void ShareOnFacebook();
void LikeOnFacebook();
void FollowOnTwitter();

}  // namespace Module1

// The main window's last place and size, recorded when it closes; kept for this run only.
namespace ModuleWindowSaveAndRestore {

extern qint64 WindowLastPositionTop;
extern qint64 WindowLastPositionLeft;
extern qint64 WindowLastHeight;
extern qint64 WindowLastWidth;

// Records the window's place and size, then hands the settings to the store.
void SaveWindowState(framework::Window* window);

}  // namespace ModuleWindowSaveAndRestore
