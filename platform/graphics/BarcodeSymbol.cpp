#include "BarcodeSymbol.h"

#include "../Exception.h"
#include "../SysUtils.h"

#include <QCoreApplication>
#include <zint.h>

#include <algorithm>
#include <array>
#include <memory>

namespace zr {

namespace {

struct Symbology {
    const char* Name;
    int Zint;
    bool TwoDimensional;
    int Digits = 0; // a code of fixed length: its digits without the check digit
    const char* Title = nullptr;
};

constexpr std::array symbologies{
    Symbology{"code128", BARCODE_CODE128, false},
    Symbology{"ean13", BARCODE_EANX, false, 12, "EAN-13"},
    Symbology{"upca", BARCODE_UPCA, false, 11, "UPC-A"},
    Symbology{"code39", BARCODE_CODE39, false},
    Symbology{"itf14", BARCODE_ITF14, false, 13, "ITF-14"},
    Symbology{"qr", BARCODE_QRCODE, true},
    Symbology{"datamatrix", BARCODE_DATAMATRIX, true},
    Symbology{"pdf417", BARCODE_PDF417, true},
};

constexpr int utf8Eci = 26;

bool IsAsciiText(const QByteArray& data) {
    return std::all_of(data.begin(), data.end(), [](char c) { return uchar(c) < 0x80; });
}

// The bars of linear codes are at least this many modules high, whatever the box.
constexpr float minimumBarHeight = 5;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Code 39 has no small letters: it encodes a-z as A-Z.
QString CaseOfData(const Symbology& symbology, const QString& data) {
    return symbology.Zint == BARCODE_CODE39 ? UpperCase(data) : data;
}

// The data as the symbology reads it: EAN-13 and UPC-A take their digits without or with
// the check digit, which libzint checks; ITF-14 the same, its check digit checked here.
QString SymbologyData(const Symbology& symbology, const QString& data) {
    // libzint pads shorter data with zeros, reads a "+" as an add-on and shorter EAN data as
    // EAN-8: none of them prints the code the data names.
    if (symbology.Digits > 0 &&
        ((data.size() != symbology.Digits && data.size() != symbology.Digits + 1) ||
         data.contains(u'+')))
        throw EConvertError(QCoreApplication::translate(
                                "BarcodeSymbol", "%1 takes %2 digits, or %3 with the check digit")
                                .arg(QLatin1StringView(symbology.Title))
                                .arg(symbology.Digits)
                                .arg(symbology.Digits + 1));
    if (symbology.Zint != BARCODE_ITF14 || data.size() != 14)
        return data;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const int digit = data[i].digitValue();
        if (digit < 0)
            return data; // libzint names the character
        sum += digit * (i % 2 == 0 ? 3 : 1);
    }
    const QChar expected = QChar(u'0' + (10 - sum % 10) % 10);
    if (data[13] != expected)
        throw EConvertError(
            QCoreApplication::translate("BarcodeSymbol", "invalid check digit '%1', expecting '%2'")
                .arg(data[13])
                .arg(expected));
    return data.first(13);
}

// Encodes into libzint's vector output; a bar height of 0 takes the symbology's own.
Symbol Encode(const Symbology& symbology, const QByteArray& data, float barHeight) {
    Symbol symbol(ZBarcode_Create());
    if (!symbol)
        throw Exception(
            QCoreApplication::translate("BarcodeSymbol", "libzint has no memory for a symbol"));
    symbol->symbology = symbology.Zint;
    symbol->input_mode = UNICODE_MODE;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    if (symbology.Zint == BARCODE_DATAMATRIX)
        symbol->option_3 = DM_SQUARE;
    // 2D codes read as Latin-1 unless they say otherwise: text beyond ASCII says it is UTF-8.
    if (symbology.TwoDimensional && !IsAsciiText(data))
        symbol->eci = utf8Eci;
    symbol->height = barHeight;
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()),
        0);
    if (result >= ZINT_ERROR || !symbol->vector)
        throw EConvertError(QString::fromUtf8(symbol->errtxt));
    return symbol;
}

const Symbology* Find(QStringView type) {
    for (const Symbology& symbology : symbologies)
        if (type.trimmed().compare(QLatin1StringView(symbology.Name), Qt::CaseInsensitive) == 0)
            return &symbology;
    return nullptr;
}

} // namespace

const QStringList& TBarcodeSymbol::Types() {
    static const QStringList types = [] {
        QStringList names;
        for (const Symbology& symbology : symbologies)
            names << QString::fromLatin1(symbology.Name);
        return names;
    }();
    return types;
}

void TBarcodeSymbol::RequireType(QStringView type) {
    if (!Find(type))
        throw EConvertError(
            QCoreApplication::translate("BarcodeSymbol", "'%1' is no symbology: write one of %2")
                .arg(type.toString(), Types().join(QStringLiteral(", "))));
}

TBarcodeSymbol::TBarcodeSymbol(QStringView type, const QString& data, const QRectF& box) {
    RequireType(type);
    const Symbology& symbology = *Find(type);
    Symbol symbol;
    data_ = CaseOfData(symbology, data);
    try {
        const QByteArray bytes = SymbologyData(symbology, data_).toUtf8();
        symbol = Encode(symbology, bytes, 0);
        if (!symbology.TwoDimensional && box.width() > 0) {
            // The bar height that makes the symbol as high as the box at the box's width:
            // the vector grows linearly with it.
            const float height = symbol->height;
            const Symbol taller = Encode(symbology, bytes, height + 10);
            const double perModule = (taller->vector->height - symbol->vector->height) / 10.0;
            const double wanted = box.height() * symbol->vector->width / box.width();
            const double barHeight = height + (wanted - symbol->vector->height) / perModule;
            symbol = Encode(symbology, bytes, float(std::max<double>(barHeight, minimumBarHeight)));
        }
    } catch (const EConvertError& error) {
        throw EConvertError(QCoreApplication::translate("BarcodeSymbol", "'%1' is no %2 data: %3")
                                .arg(ShownInMessage(data), symbology.Name, error.Message()));
    }
    const zint_vector& vector = *symbol->vector;
    if (!(vector.width > 0) || !(vector.height > 0))
        return;
    const double scale = std::min(box.width() / vector.width, box.height() / vector.height);
    const QPointF origin(box.center().x() - vector.width * scale / 2,
                         box.center().y() - vector.height * scale / 2);
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next)
        if (rect->colour == -1)
            bars_.emplace_back(origin.x() + rect->x * scale, origin.y() + rect->y * scale,
                               rect->width * scale, rect->height * scale);
    for (const zint_vector_string* string = vector.strings; string; string = string->next)
        texts_.push_back(
            {QString::fromUtf8(reinterpret_cast<const char*>(string->text), string->length),
             origin.x() + string->x * scale, string->halign, origin.y() + string->y * scale,
             string->fsize * scale});
}

} // namespace zr
