/*
 * Builds a zip archive in memory with libzip. Entries are first only registered with the archive;
 * closing it reads their bytes, compresses them and writes the result into a memory source, which
 * is then reopened and copied out. Each failure path releases the handles it still owns before
 * throwing WordError.
 */
#include "platform/word/Zip.h"

#include "platform/word/WordError.h"

#include <zip.h>

namespace zk::word {
namespace {

[[noreturn]] void fail(const char* what) {
    throw WordError(
        WordError::CannotSave,
        QStringLiteral("Não foi possível montar o documento (%1).").arg(QLatin1String(what)));
}

} // namespace

QByteArray ZipArchive(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        fail(zip_error_strerror(&error));
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        // A failed open does not take the source over, so it is released here.
        zip_source_free(buffer);
        fail(zip_error_strerror(&error));
    }
    // The buffer must outlive the archive: its bytes are read after the close.
    zip_source_keep(buffer);
    for (const ZipEntry& e : entries) {
        // The final 0 leaves the bytes with the caller. They are read at zip_close, so the entries
        // must stay alive and unchanged until then.
        zip_source_t* data =
            zip_source_buffer(archive, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const QByteArray name = e.name.toUtf8();
        const zip_int64_t index =
            data ? zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes the source over only when it succeeds.
            if (data)
                zip_source_free(data);
            // Copied first, because zip_discard frees the archive that owns the message.
            const QByteArray why = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            fail(why.constData());
        }
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) < 0) {
        const QByteArray why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        fail(why.constData());
    }
    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_open(buffer) < 0) {
        zip_source_free(buffer);
        fail("leitura do arquivo em memória");
    }
    if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(qsizetype(st.size));
        if (zip_source_read(buffer, out.data(), st.size) != zip_int64_t(st.size))
            out.clear();
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    // Empty stands for both failures above: no known size or a short read.
    if (out.isEmpty())
        fail("leitura do arquivo em memória");
    return out;
}

} // namespace zk::word
