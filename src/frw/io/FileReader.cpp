/*
 * Passes a scene's request straight on to the shared bundle reader.
 */
#include "FileReader.h"

#include "ResourceFile.h"

namespace frw::io {

QString FileReader::readFile(const QString& fileName) const { return readResourceText(fileName); }

} // namespace frw::io
