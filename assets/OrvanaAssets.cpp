// Draws the pictures the system installs into its picture folder:
//   TherapyL0.png .. TherapyL28.png  the run display's strips (14 x 615), 0 neutral, 1..28 the steps
//   3Yellow.jpg                      the frame behind the Play button
//   Image1.png                       the fixed picture shown during a run (Image1)
// Usage: orvana-assets <outdir>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kStripWidth = 14;
constexpr int kStripHeight = 615;
constexpr int kSteps = 28;
constexpr double kPi = 3.14159265358979323846;

// A calm cycle of hues from sea green through blue to violet and back, so the last picture meets the first.
QColor stepColour(int k, double lightness = 0.62) {
    const double phase = (k - 1) / static_cast<double>(kSteps);                   // 0 .. <1
    const double hue = 175.0 + 95.0 * (0.5 - 0.5 * std::cos(2.0 * kPi * phase));  // 175..270
    return QColor::fromHslF(static_cast<float>(hue / 360.0), 0.55f, static_cast<float>(lightness));
}

void paintStripBackground(QPainter& p) {
    QLinearGradient bg(0, 0, 0, kStripHeight);
    bg.setColorAt(0.0, QColor(18, 30, 58));
    bg.setColorAt(1.0, QColor(10, 18, 38));
    p.fillRect(0, 0, kStripWidth, kStripHeight, bg);
}

// The neutral strip: the dark ground with a faint dot for each step.
QImage neutralStrip() {
    QImage img(kStripWidth, kStripHeight, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintStripBackground(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 120));
    const double pitch = kStripHeight / static_cast<double>(kSteps);
    for (int s = 0; s < kSteps; ++s) p.drawEllipse(QPointF(kStripWidth / 2.0, pitch * (s + 0.5)), 1.5, 1.5);
    return img;
}

// Step k: a soft glow stands at the k-th of 28 places from the top, the places passed are lit faintly,
// and the colour drifts a little with every step.
QImage stepStrip(int k) {
    QImage img(kStripWidth, kStripHeight, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintStripBackground(p);
    const double pitch = kStripHeight / static_cast<double>(kSteps);
    const QColor colour = stepColour(k);
    p.setPen(Qt::NoPen);
    for (int s = 1; s <= kSteps; ++s) {
        const QPointF centre(kStripWidth / 2.0, pitch * (s - 0.5));
        QColor dot = s < k ? stepColour(s, 0.45) : QColor(70, 90, 120);
        p.setBrush(dot);
        p.drawEllipse(centre, s < k ? 2.5 : 1.5, s < k ? 2.5 : 1.5);
    }
    const QPointF centre(kStripWidth / 2.0, pitch * (k - 0.5));
    QRadialGradient glow(centre, pitch * 2.2);
    QColor inner = colour.lighter(130);
    QColor outer = colour;
    outer.setAlpha(0);
    glow.setColorAt(0.0, inner);
    glow.setColorAt(0.35, colour);
    glow.setColorAt(1.0, outer);
    p.setBrush(glow);
    p.drawRect(QRectF(0, centre.y() - pitch * 2.2, kStripWidth, pitch * 4.4));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(centre, 3.0, 3.0);
    return img;
}

// The yellow frame behind the Play button (the panel is 168 x 26 at design).
QImage playFrame() {
    QImage img(168, 26, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0.0, QColor(255, 236, 120));
    g.setColorAt(0.5, QColor(250, 204, 40));
    g.setColorAt(1.0, QColor(214, 160, 10));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(170, 120, 0));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

// The fixed picture of a run (562 x 490 at design): a quiet sky with a sun and rings of light.
QImage runPicture() {
    const int w = 562, h = 490;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(24, 44, 92));
    sky.setColorAt(0.6, QColor(70, 120, 170));
    sky.setColorAt(1.0, QColor(240, 200, 150));
    p.fillRect(img.rect(), sky);
    const QPointF sun(w / 2.0, h * 0.56);
    p.setPen(Qt::NoPen);
    for (int r = 9; r >= 1; --r) {
        QColor ring = QColor::fromHslF(static_cast<float>((40 + r * 22) / 360.0), 0.6f, 0.7f);
        ring.setAlpha(28);
        p.setBrush(ring);
        p.drawEllipse(sun, r * 26.0, r * 26.0);
    }
    QRadialGradient core(sun, 60);
    core.setColorAt(0.0, QColor(255, 250, 220));
    core.setColorAt(0.7, QColor(255, 214, 120));
    core.setColorAt(1.0, QColor(255, 200, 100, 0));
    p.setBrush(core);
    p.drawEllipse(sun, 60, 60);
    // Two soft hills in front.
    QPainterPath hills;
    hills.moveTo(0, h);
    hills.lineTo(0, h * 0.78);
    hills.cubicTo(w * 0.25, h * 0.66, w * 0.45, h * 0.86, w * 0.62, h * 0.8);
    hills.cubicTo(w * 0.78, h * 0.74, w * 0.9, h * 0.7, w, h * 0.76);
    hills.lineTo(w, h);
    hills.closeSubpath();
    QLinearGradient green(0, h * 0.66, 0, h);
    green.setColorAt(0.0, QColor(60, 120, 100));
    green.setColorAt(1.0, QColor(20, 60, 60));
    p.setBrush(green);
    p.drawPath(hills);
    return img;
}

bool save(const QImage& img, const QString& path, const char* format, int quality = -1) {
    if (img.save(path, format, quality)) return true;
    std::fprintf(stderr, "orvana-assets: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvana-assets <outdir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "orvana-assets: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = save(neutralStrip(), out.filePath(QStringLiteral("TherapyL0.png")), "PNG");
    for (int k = 1; k <= kSteps; ++k)
        ok = save(stepStrip(k), out.filePath(QStringLiteral("TherapyL%1.png").arg(k)), "PNG") && ok;
    ok = save(playFrame(), out.filePath(QStringLiteral("3Yellow.jpg")), "JPG", 92) && ok;
    ok = save(runPicture(), out.filePath(QStringLiteral("Image1.png")), "PNG") && ok;
    return ok ? 0 : 1;
}
