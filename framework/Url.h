#pragma once
#include <QString>
#include <QUrl>

namespace framework {

// Percent-encodes only what a URL cannot carry as it stands: a "%" that does not start an
// escape of two hex digits, spaces, control characters and every non-ASCII character (as its
// UTF-8 bytes). Everything else, existing escapes included, is left alone, so a text that is
// already a valid URL comes back unchanged.
QString EscapeForUrl(const QString& text);

// A value of a mailto query: "%", "&" and "#" would end or cut it, so they travel escaped.
// Everything else is left to EscapeForUrl.
QString EscapeQueryValue(QString value);

// The URL the desktop is given for `text`: the escaped text as an http or https address with a
// host, or a mailto address. Anything else gives an empty (invalid) QUrl.
QUrl UrlForDesktop(const QString& text);

}  // namespace framework
