#include "variantfolder.h"

#include "core/taskfile.h"
#include "core/taskvariants.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "files/writefailure.h"
#include "language/language.h"
#include "report/reportdocument.h"
#include "report/variantdocuments.h"
#include "request.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

std::optional<QString> written(const QDir &folder, const QString &name, const QByteArray &contents)
{
    const QString path = folder.filePath(name);
    if (const std::optional<QString> failure = writeWholeFile(path, contents))
        return QCoreApplication::translate("VariantFolder", "не удалось записать «%1»: %2")
            .arg(visiblePath(path), *failure);
    return std::nullopt;
}

} // namespace

std::optional<QString> writeVariantFolder(const VariantsRequest &request)
{
    std::error_code error;
    std::filesystem::create_directories(request.folder, error);
    if (error)
        return QCoreApplication::translate("VariantFolder", "не удалось создать папку «%1»: %2")
            .arg(visiblePath(QFile::decodeName(request.folder.c_str())), writeFailure(error.value()));
    const QDir folder(QFile::decodeName(request.folder.c_str()));

    std::vector<Task> tasks = TaskVariants::draw(request.count, request.seed, request.range);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].title = Language::text(TaskVariants::title(static_cast<int>(i) + 1, request.count)).toStdString();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const QString name =
            QStringLiteral("variant-%1.lsc")
                .arg(QString::fromStdString(TaskVariants::number(static_cast<int>(i) + 1, request.count)));
        if (auto failure = written(folder, name, QByteArray::fromStdString(TaskFile::write(tasks[i]))))
            return failure;
    }
    using CreationDate = ReportDocument::CreationDate;
    if (auto failure = written(folder, QStringLiteral("answers.pdf"),
                               VariantDocuments::answers(tasks).pdf(CreationDate::LeftOut)))
        return failure;
    return written(folder, QStringLiteral("worksheets.pdf"),
                   VariantDocuments::worksheets(tasks).pdf(CreationDate::LeftOut));
}
