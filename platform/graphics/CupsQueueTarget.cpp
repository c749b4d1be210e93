/*
 * Prints to one queue by collecting the pages of a job in a temporary PDF file and submitting that
 * file at the end. The constructor asks the scheduler once for the paper and the copy ability;
 * after that BeginDoc, AddPage for each page and EndDoc must follow in this order, with writer_
 * set only while a job is open. The scheduler is connected to only in the constructor and in
 * EndDoc, so no connection is held while pages are recorded.
 */
#include "CupsQueueTarget.h"

#include "../Exception.h"
#include "../pdf/PdfWriter.h"
#include "CupsScheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <cups/cups.h>

namespace zr {

CupsQueueTarget::CupsQueueTarget(const QString& queue) : queue_(queue) {
    const CupsScheduler scheduler;
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(scheduler.Http(), name.constData(), nullptr);
    if (!dest)
        scheduler.Fail(
            QCoreApplication::translate("CupsScheduler", "Printer \"%1\" is not available")
                .arg(queue));
    const char* type = cupsGetOption("printer-type", dest->num_options, dest->options);
    // The option is a bit mask written as a decimal number. A missing or unreadable one counts as
    // no copy ability.
    canCopy_ = type && (QByteArray(type).toUInt() & CUPS_PRINTER_COPIES);
    if (cups_dinfo_t* info = cupsCopyDestInfo(scheduler.Http(), dest)) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(scheduler.Http(), dest, info, 0, &size) && size.width > 0 &&
            size.length > 0)
            paper_.Size =
                QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
}

CupsQueueTarget::~CupsQueueTarget() = default;

TDeviceMetrics CupsQueueTarget::Metrics(TPrinterOrientation orientation) const {
    return paper_.Metrics(orientation);
}

void CupsQueueTarget::BeginDoc(const PrintJob& job) {
    // A writer left from an unfinished job refers to the old file, so it goes before file_ is
    // replaced below.
    writer_.reset();
    submittedJob_ = 0;
    job_ = job;
    pages_ = 0;
    file_ =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/zreport-XXXXXX.pdf"));
    if (!file_->open())
        throw Exception(QCoreApplication::translate("CupsScheduler",
                                                    "Cannot create the print file for \"%1\": %2")
                            .arg(queue_, file_->errorString()));
    writer_ = std::make_unique<pdf::PdfWriter>(*file_, pdf::PdfDocumentInfo{job.Title});
}

void CupsQueueTarget::AddPage(TMetafile page) {
    if (!writer_)
        throw Exception(
            QCoreApplication::translate("CupsScheduler", "No print job is open on \"%1\"")
                .arg(queue_));
    writer_->AddPage(std::move(page));
    ++pages_;
}

void CupsQueueTarget::EndDoc() {
    if (!writer_)
        throw Exception(
            QCoreApplication::translate("CupsScheduler", "No print job is open on \"%1\"")
                .arg(queue_));
    writer_->Finish();
    writer_.reset();
    // Closing flushes the document, which libcups opens by its path; the file itself stays until
    // file_ is reset.
    file_->close();
    if (pages_ == 0) {
        file_.reset();
        return;
    }

    cups_option_t* options = nullptr;
    int count = 0;
    // A single copy sends neither option and so leaves both to the queue; three collated copies
    // send copies=3 and collate=true.
    if (job_.Copies > 1) {
        count =
            cupsAddOption("copies", QByteArray::number(job_.Copies).constData(), count, &options);
        count = cupsAddOption("collate", job_.Collate ? "true" : "false", count, &options);
    }
    if (!job_.Media.isEmpty())
        count = cupsAddOption("media", job_.Media.toUtf8().constData(), count, &options);
    const QByteArray queue = queue_.toUtf8();
    const QByteArray path = QFile::encodeName(file_->fileName());
    const QByteArray title = job_.Title.toUtf8();
    // Set up before the connection is opened, since that can raise too: options and file are
    // released on every way out.
    const auto freeOptions = qScopeGuard([&] {
        cupsFreeOptions(count, options);
        file_.reset();
    });
    const CupsScheduler scheduler;
    submittedJob_ = cupsPrintFile2(scheduler.Http(), queue.constData(), path.constData(),
                                   title.constData(), count, options);
    // Job numbers start at 1, so 0 means that nothing was queued.
    if (submittedJob_ == 0)
        scheduler.Fail(
            QCoreApplication::translate("CupsScheduler", "Printing on \"%1\" failed").arg(queue_));
}

} // namespace zr
