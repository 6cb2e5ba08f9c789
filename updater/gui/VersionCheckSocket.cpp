/*
 * Runs one release check on top of the HTTP socket. CheckVersion resets the per-check texts and
 * starts the request, and the socket's error or page event finishes it. Every ending goes through
 * returnError, which stores a message, closes the socket and emits Finished with a result code,
 * success cases included.
 */
#include "updater/gui/VersionCheckSocket.h"

#include <QPointer>

#include "framework/gui/MessageBox.h"
#include "updater/ReleaseFile.h"
#include "updater/VersionCompare.h"

VersionCheckSocket::VersionCheckSocket(QObject* parent) : framework::HTTPSocket(parent) {}

void VersionCheckSocket::CheckVersion(const QString& URLToCheck, const QString& currentVersion) {
    // The running version is lower-cased because compareVersion compares letter runs
    // case-sensitively.
    pCurrentVersion = currentVersion.toLower();
    pNewVersion.clear();
    pReleaseNotes.clear();
    pReleaseNotesEN.clear();
    pErrorMessage.clear();
    if (URLToCheck.isEmpty()) {
        returnError(ResultMissingInput, QStringLiteral("URL was not given"));
        return;
    }
    if (currentVersion.isEmpty()) {
        returnError(ResultMissingInput, QStringLiteral("Current version was not given"));
        return;
    }
    Get(URLToCheck);
}

void VersionCheckSocket::returnError(int code, const QString& message) {
    pErrorMessage = message;
    // Finished is emitted after Close, so listeners see the socket already closed.
    Close();
    emit Finished(code);
}

void VersionCheckSocket::Event_Error(int code) {
    // Code 102 is passed over without finishing the check.
    if (code == 102) return;
    returnError(ResultSocketError, QStringLiteral("Socket error ") + QString::number(code));
}

void VersionCheckSocket::Event_PageReceived(const QString&, int status, const Headers&, const QByteArray& content) {
    // Only 404 is treated as a failing status; any other status goes on to parsing the body.
    if (status == 404) {
        returnError(ResultNotFound, QStringLiteral("404 error returned from server"));
        return;
    }
    const ReleaseFile::Parsed parsed = ReleaseFile::Parse(content);
    switch (parsed.outcome) {
    case ReleaseFile::Parsed::NoXmlDeclaration:
        returnError(ResultNotFound, QStringLiteral("File was not valid XML"));
        return;
    case ReleaseFile::Parsed::NoProductDataText:
    case ReleaseFile::Parsed::NoProductDataElement:
        // Both outcomes report the same code and message, so listeners cannot tell them apart.
        returnError(ResultNoRelease, QStringLiteral("productVersion tag was not found"));
        return;
    case ReleaseFile::Parsed::NotWellFormed: {
        // The box waits for the user; a new check or the window's closing may take over
        // meanwhile, and then this answer is stale.
        const QPointer<VersionCheckSocket> self(this);
        const quint64 serial = RequestSerial();
        framework::ShowMessageBox(QStringLiteral("XML error: ") + parsed.xmlError);
        // The answer is dropped if the socket was destroyed while the box was open or
        // RequestSerial changed, so a stale answer emits no Finished.
        if (!self || RequestSerial() != serial) return;
        returnError(ResultNotFound, QStringLiteral("File was not valid XML"));
        return;
    }
    case ReleaseFile::Parsed::Release:
        break;
    }
    // Only a parsed release replaces UClass; the record is shared with the parse result rather
    // than copied.
    UClass = parsed.record;
    // Success cases also end through returnError, so afterwards ErrorMessage holds "New version
    // found" or "No new version".
    if (compareVersion(UClass->pVersion, pCurrentVersion)) {
        NewVersionAvailable = true;
        returnError(ResultNewVersion, QStringLiteral("New version found"));
    } else {
        NewVersionAvailable = false;
        returnError(ResultNoNewVersion, QStringLiteral("No new version"));
    }
}

void VersionCheckSocket::splitVersion(const QString& version, QStringList& parts) const {
    VersionCompare::splitVersion(version, parts);
}

bool VersionCheckSocket::compareVersion(const QString& newVersion, const QString& currentVersion) const {
    return VersionCompare::compareVersion(newVersion, currentVersion);
}

int VersionCheckSocket::getCharType(const QString& text) const { return VersionCompare::getCharType(text); }

QString VersionCheckSocket::translateEntities(const QString& text) const {
    QString result = text;
    // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" rather than "<".
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}
