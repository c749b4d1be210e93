#pragma once

#include "PrintTarget.h"

#include <QByteArray>
#include <QJsonObject>
#include <vector>

namespace zr {

// The JSON form of a recorded document, read by other tools and golden tests; keys may be
// added, never renamed:
//   {"title", "orientation": "portrait"|"landscape", "copies", "ppiX", "ppiY", "pageWidth",
//    "pageHeight", "pages": [{"ops": [...]}]}
// with the operations in drawing order, coordinates in device pixels:
//   {"op":"text","x","y","width","text","font":{"name","size","bold","italic","underline",
//                                               "strikeout","color"}}
//   {"op":"line","x1","y1","x2","y2","penWidth"}
//   {"op":"roundrect","x1","y1","x2","y2","penWidth"}
//   {"op":"fill","x1","y1","x2","y2","color":"#rrggbb"}
//   {"op":"image","x1","y1","x2","y2"}
// The device metrics are those of the first page, else the given ones. Compact, or indented
// when pretty.
class DocumentJson {
public:
    static QByteArray Write(const PrintJob& job, const TDeviceMetrics& metrics,
                            const std::vector<TMetafile>& pages, bool pretty = false);
    static QJsonObject Page(const TMetafile& page);

    // The same text a page at a time: Opening, PageText for each page, Closing.
    struct Frame {
        QByteArray Opening, Closing;
        bool Pretty = false;
        QByteArray Indent; // of the pages' lines when pretty
    };
    static Frame Framing(const PrintJob& job, const TDeviceMetrics& metrics, bool pretty);
    static QByteArray PageText(const TMetafile& page, const Frame& frame, bool first);
};

} // namespace zr
