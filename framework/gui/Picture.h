#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <memory>

namespace framework {

// One picture at normal and at double resolution. Whoever draws it picks the form that suits
// the display's pixel ratio.
class Picture {
public:
    Picture(QPixmap normal, QPixmap doubleResolution);
    // The double-resolution form is read from its file when it is first needed: a display at
    // normal resolution never needs it for drawing.
    Picture(QPixmap normal, QString doubleResolutionFile);

    QSize Size() const;  // in device-independent pixels
    const QPixmap& ForPixelRatio(qreal ratio) const;
    QIcon ToIcon() const;

private:
    const QPixmap& Double() const;

    QPixmap normal_;
    mutable QPixmap double_;
    mutable QString doubleFile_;  // still to be read
};

using PicturePtr = std::shared_ptr<const Picture>;

// Pictures are looked up in the folder beside the executable unless told otherwise.
void SetResourceFolder(const QString& folder);
QString ResourceFolder();

// Loads "normalFile" (pixel ratio 1) and "doubleFile" (pixel ratio 2), plain names inside the
// resource folder; the second only when first needed, unless the first is missing. When one of
// them is missing the other stands in for it; when neither loads the answer is null, with no
// message.
PicturePtr OpenPictureFromApp(const QString& normalFile, const QString& doubleFile);

// A named picture, loaded from "<name>.png" and "<name>@2x.png" at its first use and kept for
// the rest of the run. A failed load keeps nothing, so the next use tries again.
class CachedPicture {
public:
    explicit CachedPicture(QString name) : name_(std::move(name)) {}
    PicturePtr Get();

private:
    QString name_;
    PicturePtr cache_;
};

}  // namespace framework
