#pragma once
#include <QDateTime>
#include <QString>

// One release as the release file describes it: the attributes of its productData element.
// ReleaseDate is invalid while the file gave no readable date.
class UpdateClass {
public:
    QString BundleID;
    QString pCreator;
    QString DownloadURLarm;  // never filled; the file's ARM address goes to productDownloadURLarm
    QString productPageURLde;
    QString pReleaseNotesDE;
    QString pReleaseNotesEN;
    QString pVersion;
    QDateTime ReleaseDate;
    QString pReleaseDateString;
    QString productPageURLen;
    QString productDownloadURLlinux;
    QString productDownloadURLwindows;
    QString productDownloadURLarm;
};
