#pragma once

class Generation;

namespace IO {

/// Sets "Assets/Scripts/Other/Extentions/ExtensionEnum.h": for every member M of every one-line enumeration E of
/// "Assets/Scripts/Main/Enum.h", the test `IsM(E a)`. Members of an enumeration written over several lines are left
/// out after its first line. When the enumerations' text differs from its cache copy, it logs and keeps the new one.
void ExtensionEnum(Generation& generation);

}  // namespace IO
