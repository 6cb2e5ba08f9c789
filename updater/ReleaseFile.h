#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

#include "updater/UpdateClass.h"

// Reading the release file the update check fetches: an XML document whose productData
// element carries the release as attributes.
namespace ReleaseFile {

struct Parsed {
    enum Outcome {
        Release,             // record holds the last productData element's attributes
        NoXmlDeclaration,    // the body holds no "<?xml"
        NoProductDataText,   // nothing from "<?xml" on mentions "<productData"
        NotWellFormed,       // the XML parser refused the text; xmlError says why
        NoProductDataElement // well-formed, but no productData element anywhere
    };
    Outcome outcome = NoXmlDeclaration;
    QString xmlError;
    std::shared_ptr<UpdateClass> record;
};

// Everything before the first "<?xml" is ignored. The parser reads no external DTD and
// expands no entities of the file's own.
Parsed Parse(const QByteArray& body);

// An ISO 8601 date and time: "YYYY-MM-DD", optionally followed by "T" or one blank and
// "HH:MM" or "HH:MM:SS" (with an optional fraction), and an optional zone ("Z", "+HH:MM",
// "+HHMM", "+HH"). Without a zone the time is local. Anything else gives an invalid QDateTime.
QDateTime ParseReleaseDate(const QString& text);

// True for an absolute http or https address with a host: the only kind the download button
// hands to the desktop.
bool IsDownloadAddress(const QString& text);

}  // namespace ReleaseFile
