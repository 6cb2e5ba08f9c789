// Draws the program's pictures: each as name.png and name@2x.png (double size) in the folder
// given as the first argument. Flat shapes only, so every size comes out crisp.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <functional>

namespace {

// darkGrey and white give the two variants of each network tile and share icon; black and white
// give the two maker logos.
const QColor darkGrey(0x3A, 0x3A, 0x3A);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor brandBlue(0x1F, 0x6F, 0xB2);
const QColor brandOrange(0xF5, 0xA6, 0x23);

// Pen widths and coordinates below are in the picture's own pixels at normal size.
QPen roundPen(const QColor& color, qreal width) { return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
// Flat caps end a stroke exactly at its end points, so cut-out letters and short lines stop where
// their coordinates say.
QPen flatPen(const QColor& color, qreal width) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin); }

// A rounded tile in `color` with a letter cut out of it, so the menu shows through the letter.
void drawNetworkTile(QPainter& p, const QColor& color, const QPainterPath& letter) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The half-pixel inset and width 15 keep the tile and its antialiased edge inside the 16-pixel
    // picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3.5, 3.5);
    // From here on every stroke erases whatever it covers to transparent, so the black pen decides
    // only the shape of the hole, not its colour.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::NoBrush);
    p.setPen(flatPen(Qt::black, 2.2));
    p.drawPath(letter);
}

// Two strokes: the stem with its curved foot, then a separate move to the crossbar so no line
// joins them.
QPainterPath letterT() {
    QPainterPath t;
    t.moveTo(7, 2.6);
    t.lineTo(7, 10.4);
    t.quadTo(7, 12.6, 9.4, 12.6);
    t.lineTo(11.4, 12.6);
    t.moveTo(4.4, 6.1);
    t.lineTo(11.2, 6.1);
    return t;
}

QPainterPath letterF() {
    QPainterPath f;
    f.moveTo(7.6, 13.6);
    f.lineTo(7.6, 6.0);
    f.quadTo(7.6, 3.4, 10.2, 3.4);
    f.lineTo(11.8, 3.4);
    f.moveTo(4.8, 7.4);
    f.lineTo(11.0, 7.4);
    return f;
}

void drawShare(QPainter& p, const QColor& color) {
    const QPointF a(17.5, 5.5), b(6.5, 12), c(17.5, 18.5);
    p.setPen(flatPen(color, 1.8));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (const QPointF& node : {a, b, c})
        p.drawEllipse(node, 3.2, 3.2);
}

void drawClipboard(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5B, 0x67, 0x70));
    p.drawRoundedRect(QRectF(4, 3.5, 16, 19), 2, 2);
    p.setBrush(white);
    p.drawRect(QRectF(6, 6.5, 12, 14));
    p.setBrush(QColor(0x2F, 0x3A, 0x42));
    p.drawRoundedRect(QRectF(8.5, 2, 7, 4.5), 1.5, 1.5);
    p.setPen(flatPen(QColor(0x9A, 0xA5, 0xAE), 1.2));
    // Only 16.5 is above 16, so the last of the three lines stops at x 13 and the first two run to
    // 16.
    for (qreal y : {10.5, 13.5, 16.5})
        p.drawLine(QPointF(8, y), QPointF(y > 16 ? 13 : 16, y));
}

// The donate button's face; the program writes its caption on top in the default text colour.
void drawDonateButton(QPainter& p) {
    QLinearGradient fill(0, 0, 0, 25);
    fill.setColorAt(0, QColor(0xFF, 0xD8, 0x6B));
    fill.setColorAt(1, QColor(0xF7, 0xBE, 0x3C));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0xD4, 0x9A, 0x1C), 1));
    // A radius of 12 on a 24-high box makes the ends fully round; the half-pixel inset puts the
    // 1-pixel border on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 84, 24), 12, 12);
}

void drawStatusStrip(QPainter& p) {
    p.fillRect(QRectF(0, 0, 694, 25), QColor(0xEC, 0xEC, 0xEC));
    p.setPen(flatPen(QColor(0xC8, 0xC8, 0xC8), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(694, 0.5));
}

// The product icon in a 256-pixel design: an envelope whose badge reads "&#".
void drawProductIcon(QPainter& p, qreal size) {
    // Scales the 256-unit design to the requested size: 120 gives 0.46875, on top of the 2x that
    // save applies for the larger file.
    p.scale(size / 256, size / 256);
    QLinearGradient fill(0, 16, 0, 240);
    fill.setColorAt(0, QColor(0x2A, 0x86, 0xD1));
    fill.setColorAt(1, QColor(0x1A, 0x5C, 0x99));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);

    p.setBrush(white);
    p.drawRoundedRect(QRectF(40, 70, 176, 124), 12, 12);
    QPainterPath flap;
    flap.moveTo(48, 80);
    flap.lineTo(128, 140);
    flap.lineTo(208, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(brandBlue, 9));
    p.drawPath(flap);

    const QPointF badge(178, 178);
    p.setPen(QPen(white, 8));
    p.setBrush(brandOrange);
    p.drawEllipse(badge, 44, 44);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath text;
    // addText puts the baseline at y 0, so the box lies mostly above zero; shifting by badge minus
    // the box centre lands the box's centre on the badge.
    text.addText(0, 0, font, QStringLiteral("&#"));
    const QRectF box = text.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(text.translated(badge - box.center()));
}

// The maker's mark, a pen nib in a ring, and the maker's name beside it. The about window shows
// the top 128 x 71 pixels of the picture, so both sit in that strip.
void drawMakerLogo(QPainter& p, const QColor& color) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("Pendrake"));
    const QRectF box = name.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The name is right-aligned to x 126 and centred on y 35.5, halfway down the shown strip.
    p.drawPath(name.translated(QPointF(126 - box.right(), 35.5 - box.center().y())));

    const qreal scale = 56.0 / 128.0;
    // The translation comes before the scaling, so its offsets are in picture pixels. The ring's
    // outer edge runs from 4 to 124 units, which at 0.4375 with this offset spans x 3.75 to 56.25
    // and y 9.25 to 61.75.
    p.translate(2, 7.5);
    p.scale(scale, scale);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 8));
    p.drawEllipse(QPointF(64, 64), 56, 56);

    QPainterPath nib;
    nib.moveTo(64, 104);
    nib.lineTo(43, 64);
    nib.quadTo(43, 48, 56, 40);
    nib.lineTo(72, 40);
    nib.quadTo(85, 48, 85, 64);
    nib.closeSubpath();
    nib.addRect(QRectF(54, 28, 20, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(nib);

    // Clear mode punches the nib's round hole and the slit below it out of the filled nib.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(64, 63), 6, 6);
    p.setPen(flatPen(Qt::black, 3));
    p.drawLine(QPointF(64, 68), QPointF(64, 104));
}

// The name is also the file stem; size is the picture at normal scale and matches the coordinates
// its draw function uses.
struct Asset {
    const char* name;
    QSize size;
    std::function<void(QPainter&)> draw;
};

bool save(const QString& folder, const Asset& asset, int scale) {
    QImage image(asset.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter lets each draw function keep its normal-size coordinates at both
        // scales.
        p.scale(scale, scale);
        asset.draw(p);
    }
    const QString file = folder + '/' + asset.name + (scale == 1 ? ".png" : "@2x.png");
    if (image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG"))
        return true;
    QTextStream(stderr) << "Cannot write " << file << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, since the platform is chosen then; offscreen lets the
    // tool run without a display, and a value already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication has removed the Qt options it recognises from argc and argv,
    // so only the folder should remain.
    if (argc != 2) {
        QTextStream(stderr) << "Usage: " << argv[0] << " <output folder>\n";
        // Exit code 2 means wrong usage; 1 means some file could not be written.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    const Asset assets[] = {
        {"Twitter_dgrau16", {16, 16}, [](QPainter& p) { drawNetworkTile(p, darkGrey, letterT()); }},
        {"Twitter_weiss16", {16, 16}, [](QPainter& p) { drawNetworkTile(p, white, letterT()); }},
        {"Facebook_dgrau16", {16, 16}, [](QPainter& p) { drawNetworkTile(p, darkGrey, letterF()); }},
        {"Facebook_weiss16", {16, 16}, [](QPainter& p) { drawNetworkTile(p, white, letterF()); }},
        {"ShareIcon24", {24, 24}, [](QPainter& p) { drawShare(p, darkGrey); }},
        {"ShareIcon_w24", {24, 24}, [](QPainter& p) { drawShare(p, white); }},
        {"clipboard24", {24, 24}, drawClipboard},
        {"Spenden25", {85, 25}, drawDonateButton},
        {"InfoLine25", {694, 25}, drawStatusStrip},
        {"ObrelixIcon256x256", {256, 256}, [](QPainter& p) { drawProductIcon(p, 256); }},
        {"ObrelixIcon120", {120, 120}, [](QPainter& p) { drawProductIcon(p, 120); }},
        {"PendrakeLogoV3Black128", {128, 128}, [](QPainter& p) { drawMakerLogo(p, black); }},
        {"PendrakeLogoV3White128", {128, 128}, [](QPainter& p) { drawMakerLogo(p, white); }},
    };
    bool ok = true;
    // save stands before && so every file is still attempted after a failure; ok keeps track of
    // any failure.
    for (const Asset& asset : assets)
        for (int scale : {1, 2})
            ok = save(folder, asset, scale) && ok;
    return ok ? 0 : 1;
}
