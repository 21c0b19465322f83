/*
 * Sorts a file by its bytes into PDF, bare record or neither, takes the record's text from the
 * attachment or from the file itself, and parses both the same way. A step that fails puts its
 * reason in the report and returns early, so the caller gets a report for every path, holding
 * either a run or a message.
 */
#include "reportreader.h"

#include "core/runrecord.h"
#include "core/textfile.h"
#include "pdfattachment.h"

#include <string_view>

namespace {

Message said(const char *source, std::vector<std::string> values = {})
{
    return {.context = "ReportReader", .source = source, .values = std::move(values), .inner = {}};
}

// A PDF file may begin with some bytes before its header, which readers
// look for within the first kilobyte.
bool isPdf(std::string_view bytes)
{
    // The whole mark must lie within these 1024 bytes: it is found at offset 1019 but not at 1020.
    return bytes.substr(0, 1024).find("%PDF-") != std::string_view::npos;
}

bool isRecord(std::string_view bytes)
{
    // Only this local view loses the byte order mark; the text handed to the parser still has it.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes.starts_with(RunRecordFile::kFormat);
}

} // namespace

namespace ReportReader {

Grading::Report read(const std::string &path)
{
    Grading::Report report{.file = path, .record = Message{}};
    // The limit is 64 * 1024 * 1024 bytes, so the refusal names 64.
    const std::variant<std::string, Message> bytes =
        TextFile::read(path, kMaxSize,
                       said(LSC_TR_NOOP("ReportReader", "файл больше %1 МиБ: это не отчёт"),
                            {std::to_string(kMaxSize / 1024 / 1024)}));
    if (const auto *why = std::get_if<Message>(&bytes)) {
        report.record = *why;
        return report;
    }
    const std::string &file = std::get<std::string>(bytes);
    std::string text;
    if (isPdf(file)) {
        std::variant<std::string, Message> attached =
            PdfAttachment::read(file, RunRecordFile::kFileName, RunRecordFile::kMaxSize);
        if (const auto *why = std::get_if<Message>(&attached)) {
            report.record = *why;
            return report;
        }
        text = std::move(std::get<std::string>(attached));
    } else if (isRecord(file)) {
        text = file;
    } else {
        report.record = said(file.empty() ? LSC_TR_NOOP("ReportReader", "файл пуст")
                                          : LSC_TR_NOOP("ReportReader", "это не отчёт программы и не запись работы"));
        return report;
    }
    std::variant<RunRecord, TaskFileRefusal> record = RunRecordFile::parse(text, path);
    if (auto *refusal = std::get_if<TaskFileRefusal>(&record)) {
        Message where = refusal->line > 0
                            ? said(LSC_TR_NOOP("ReportReader", "запись работы, строка %1: %2"),
                                   {std::to_string(refusal->line)})
                            : said(LSC_TR_NOOP("ReportReader", "запись работы: %1"));
        where.inner.push_back(std::move(refusal->reason));
        report.record = std::move(where);
        return report;
    }
    report.record = std::move(std::get<RunRecord>(record));
    return report;
}

} // namespace ReportReader
