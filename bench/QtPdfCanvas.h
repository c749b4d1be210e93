#pragma once

// The Qt-direct yardsticks' page: A4 at 600 dpi drawn straight onto a QPdfWriter with
// QPainter, texts in Arial 8 or 10 point placed in millimetres.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace zr::bench {

class QtPdfCanvas {
public:
    QtPdfCanvas(const QString& file, const QString& title) : writer_(file, title) {}

    // Draws s with its top at yMm, beginning at xMm or, right-aligned, ending there.
    void Text(const QString& s, double xMm, double yMm, int pointSize, bool rightAligned) {
        const bool small = pointSize == 8;
        if (pointSize != painterPointSize_) {
            painter_.setFont(small ? font8_ : font10_);
            painterPointSize_ = pointSize;
        }
        const QFontMetricsF& metrics = small ? metrics8_ : metrics10_;
        const double x = xMm * PxPerMm - (rightAligned ? metrics.horizontalAdvance(s) : 0);
        painter_.drawText(QPointF(x, yMm * PxPerMm + metrics.ascent()), s);
    }
    void NewPage() { writer_.newPage(); }
    // Finishes the file.
    void End() { painter_.end(); }

private:
    static constexpr int Ppi = 600;
    static constexpr double PxPerMm = Ppi / 25.4;

    // Set up before the painter begins on it.
    struct A4Writer : QPdfWriter {
        A4Writer(const QString& file, const QString& title) : QPdfWriter(file) {
            setPageSize(QPageSize(QPageSize::A4));
            setPageMargins(QMarginsF(0, 0, 0, 0));
            setResolution(Ppi);
            setTitle(title);
        }
    };

    static QFont Arial(double pointSize) {
        QFont font("Arial");
        font.setPointSizeF(pointSize);
        return font;
    }

    A4Writer writer_;
    QPainter painter_{&writer_};
    const QFont font8_ = Arial(8), font10_ = Arial(10);
    const QFontMetricsF metrics8_{font8_, &writer_}, metrics10_{font10_, &writer_};
    int painterPointSize_ = 0;
};

} // namespace zr::bench
