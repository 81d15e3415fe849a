#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <exception>

/**
 * Hands one fuzzer input to a loader as a file, each under a path of its own, so that no loader
 * answers from what it remembers of an earlier path. Errors that the loaders report are expected;
 * anything else (a crash, a sanitizer report) is a finding.
 */
template <typename Load> int loadFuzzInput(const std::uint8_t* data, std::size_t size, Load load)
{
    static QTemporaryDir folder;
    static unsigned long long count = 0;
    const QString path = folder.filePath(QString::number(++count));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        load(path);
    } catch (const std::exception&) {
    }
    QFile::remove(path);
    return 0;
}
