/*
 * Draws a group's tasks from a seed and builds the task files, the two PDFs and the manifest in
 * memory. One loop feeds three lists, the files, the manifest's entries and the variants for the
 * PDFs, so they agree on order and numbering. The folder is touched only by the last call, which
 * gets the whole group at once.
 */
#include "variantfolder.h"

#include "core/groupmanifest.h"
#include "core/taskfile.h"
#include "core/taskvariants.h"
#include "language/language.h"
#include "report/reportdocument.h"
#include "report/variantdocuments.h"
#include "request.h"

#include <string>
#include <utility>
#include <vector>

std::optional<QString> writeVariantFolder(const VariantsRequest &request)
{
    const std::vector<Task> tasks = TaskVariants::draw(request.count, request.seed, request.range);
    GroupManifest manifest{.programVersion = LSC_VERSION,
                           .drawVersion = TaskVariants::kDrawVersion,
                           .seed = request.seed,
                           .options = request.options,
                           .variants = {},
                           .files = {}};
    std::vector<VariantDocuments::Variant> variants;
    std::vector<std::pair<std::string, QByteArray>> files;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Variants count from 1, while the tasks and students are indexed from 0.
        const int index = static_cast<int>(i) + 1;
        // The list of students may be shorter than the group: with 3 students and 5 tasks,
        // variants 4 and 5 get an empty name and group.
        const Student student = i < request.students.size() ? request.students[i] : Student{};
        Task task = tasks[i];
        // The title must be set before the task is written to its file and copied for the PDFs, so
        // that both carry it.
        task.title = Language::text(TaskVariants::title(index, request.count, student.name)).toStdString();
        const std::string number = TaskVariants::number(index, request.count);
        const std::string file = "variant-" + number + ".lsc";
        files.emplace_back(file, QByteArray::fromStdString(TaskFile::write(task)));
        manifest.variants.push_back({.number = number, .file = file, .student = student.name, .group = student.group});
        variants.push_back({.task = task,
                            .student = QString::fromStdString(student.name),
                            .group = QString::fromStdString(student.group)});
    }
    using CreationDate = ReportDocument::CreationDate;
    const VariantDocuments::Group group{.seed = request.seed,
                                        .options = QString::fromStdString(request.options),
                                        .programVersion = QStringLiteral(LSC_VERSION),
                                        .drawVersion = TaskVariants::kDrawVersion};
    // A creation date would make the PDFs differ from one writing to the next, although the
    // request is the same.
    files.emplace_back("answers.pdf", VariantDocuments::answers(variants, group).pdf(CreationDate::LeftOut));
    files.emplace_back("worksheets.pdf", VariantDocuments::worksheets(variants).pdf(CreationDate::LeftOut));
    // Runs once the PDFs are in the list and before the manifest is, so the manifest names each
    // file but itself.
    for (const auto &file : files)
        manifest.files.push_back(file.first);
    files.emplace_back(GroupManifest::kFileName, QByteArray::fromStdString(GroupManifestFile::write(manifest)));
    return request.folder->replace(files);
}
