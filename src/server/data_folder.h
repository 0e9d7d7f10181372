#pragma once

#include <string>
#include <string_view>

namespace dicehaven::server {

// The folder that holds everything a server stores. Only one process works in it at a time. Failures are thrown as
// std::runtime_error with a line for the operator.
class DataFolder {
 public:
  // Creates the folder when it is missing.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  // Claims the folder until this object or its process ends; false while another process has it.
  bool TryLock();

  std::string Path(std::string_view name) const;
  // The key that signs login tokens, made on first use.
  std::string Secret() const;

 private:
  std::string path_;
  int lock_file_;
};

}  // namespace dicehaven::server
