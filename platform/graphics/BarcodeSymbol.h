#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace zr {

// A barcode or 2D code made by libzint and fitted into a box, quiet zones included: the bars
// (or modules) as rectangles, and for linear codes the human-readable line under them.
// Linear codes take the box's width and height, their bars growing to fill it; 2D codes keep
// square modules, centred in the box.
class TBarcodeSymbol {
public:
    struct Text {
        QString Characters;
        double X = 0;      // where the text is aligned: its left edge, centre or right edge
        int Alignment = 0; // 0 centred on X, 1 beginning at X, 2 ending at X
        double Baseline = 0;
        double PixelSize = 0;
    };

    // The symbologies by the names templates give them: code128, ean13, upca, code39,
    // itf14, qr, datamatrix, pdf417.
    static const QStringList& Types();
    // Raises EConvertError naming the text and the symbologies when it names none of them.
    static void RequireType(QStringView type);

    // Encodes the data (UTF-8 for 2D codes) in the symbology of the name, any case, fitted into
    // box. Raises EConvertError naming an unknown symbology, or naming the data and libzint's
    // reason when the symbology refuses it.
    TBarcodeSymbol(QStringView type, const QString& data, const QRectF& box);

    // The data as the bars encode it: code39's small letters as capitals.
    const QString& Data() const { return data_; }
    const std::vector<QRectF>& Bars() const { return bars_; }
    const std::vector<Text>& Texts() const { return texts_; }

private:
    QString data_;
    std::vector<QRectF> bars_;
    std::vector<Text> texts_;
};

} // namespace zr
