#pragma once
#include <QString>

// The window-free conversion: checks the address and the link text and builds the two
// protected anchor forms. Keeps no state and raises nothing.

struct MailLinks {
    bool Passed = false;
    QString Message;                // the failed check's message; empty when Passed
    QString EmailConverted;         // anchor whose target starts with the encoded "mailto:"
    QString EmailConvertedWithout;  // the same anchor without the scheme
};

// Before their character references, the address and the subject have what a mailto URL would
// misread percent-escaped ("%", "&", "#", ASCII controls; in the address "?" too), so that the
// browser hands the mail program exactly the typed text. Other text is encoded unchanged.
MailLinks MakeMailLinks(const QString& EmailAddress, const QString& LinkText, const QString& LinkTextHelp,
                        const QString& Subject, const QString& BodyString, bool SubjectOn, bool BodyOn);

// "&#" + decimal code point for every character (a surrogate pair is one character), no ";".
QString EncodeCharRefs(const QString& text);

// Percent-escapes the mail body for an unquoted attribute value: blank -> "%20", each line end
// (CR LF, CR or LF) -> "%0D", and the characters that would cut the body short or end the
// attribute ("%", "&", "#", "<", ">", quotes, "`", other ASCII controls) -> "%" + two hex digits.
QString EncodeMailBody(const QString& body);
