#pragma once
#include <QStringList>
#include <memory>

#include "framework/gui/HTTPSocket.h"
#include "updater/UpdateClass.h"

// One release check: fetches the release file, reads its productData element into UClass,
// compares the published version with the running one and ends with Finished(code):
// 0 not newer, 1 address or running version missing, 2 socket error, 3 404 or not XML,
// 4 no release element, 5 newer release published.
class VersionCheckSocket : public framework::HTTPSocket {
    Q_OBJECT
public:
    static constexpr int ResultNoNewVersion = 0;
    static constexpr int ResultMissingInput = 1;
    static constexpr int ResultSocketError = 2;
    static constexpr int ResultNotFound = 3;
    static constexpr int ResultNoRelease = 4;
    static constexpr int ResultNewVersion = 5;

    explicit VersionCheckSocket(QObject* parent = nullptr);

    bool NewVersionAvailable = false;
    // The release record of the last answer that held one; later failures leave it alone.
    std::shared_ptr<UpdateClass> UClass;

    void CheckVersion(const QString& URLToCheck, const QString& currentVersion);
    void returnError(int code, const QString& message);

    QString ErrorMessage() const { return pErrorMessage; }
    QString ReleaseNotes() const { return pReleaseNotes; }
    QString NewVersion() const { return pNewVersion; }
    QString ProductPageURL() const { return pProductPageURL; }
    QString DownloadURL() const { return pDownloadURL; }
    QString ReleaseNotesEN() const { return pReleaseNotesEN; }
    void splitVersion(const QString& version, QStringList& parts) const;

    // Public so tests can stand in for the socket layer.
    void Event_Error(int code) override;
    void Event_PageReceived(const QString& url, int status, const Headers& headers,
                            const QByteArray& content) override;

signals:
    void Finished(int code);

protected:
    bool compareVersion(const QString& newVersion, const QString& currentVersion) const;
    QString translateEntities(const QString& text) const;
    int getCharType(const QString& text) const;

    QString pNewVersion;
    QString pCurrentVersion;
    QString pReleaseNotes;
    QString pErrorMessage;
    QString pProductPageURL;
    QString pDownloadURL;
    QString pReleaseNotesEN;
};
