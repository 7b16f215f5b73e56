#pragma once
// Writing a whole file so that a failure loses nothing: the bytes go to a new
// file in the target's folder, which replaces the target (keeping its
// permissions) only once it is complete and on disk. Raises EFCreateError
// 'Cannot create file "NAME". REASON' when the file cannot be created or
// replaced, EWriteError 'Cannot write file "NAME". REASON' when writing fails;
// in either case the target is as it was and no temporary file is left.

#include <string>
#include <string_view>

namespace vcl {

void ReplaceFile(const std::string& FileName, std::string_view Bytes);

} // namespace vcl
