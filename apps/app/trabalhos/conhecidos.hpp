// The paths this run handed to the page: the files it examined (and the paths the user gave to
// examine), and the copies, reports, journal files and folders its repairs wrote. The file
// manager is asked to open or show only these, so a page that misbehaves cannot reach any other
// file of the machine through it.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace tessel::app {

class CaminhosConhecidos {
 public:
  // Any thread. Relative paths are not kept: they would mean another file tomorrow.
  void anotar(const std::filesystem::path& caminho);
  // Any thread: whether `caminho`, byte for byte, was noted.
  bool conhece(const std::filesystem::path& caminho) const;

 private:
  mutable std::mutex trava_;
  std::set<std::string> caminhos_;
};

}  // namespace tessel::app
