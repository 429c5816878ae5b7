// FFmpeg's own words for what went wrong. Its return codes mostly say only "Invalid data found
// when processing input"; the real reason ("Header missing", "moov atom not found") goes to its
// log. One process-wide log callback hands each line to the capture open on the calling thread,
// so checks running side by side on several threads each keep only their own lines. Lines logged
// on a thread with no capture open are dropped: the journal is the program's only log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessel::formatos {

// Keeps, while it lives, the warning and error lines FFmpeg logs on this thread. Captures nest:
// the innermost one receives the lines, and the outer one gets them back when it ends. Decoders
// must run with one thread so that their lines are logged on the caller's.
class CapturaFfmpeg {
 public:
  CapturaFfmpeg();
  ~CapturaFfmpeg();
  CapturaFfmpeg(const CapturaFfmpeg&) = delete;
  CapturaFfmpeg& operator=(const CapturaFfmpeg&) = delete;

  // Lines logged at error level or worse so far.
  std::uint64_t erros() const { return erros_; }
  // The last error line, else the last warning line, without the address FFmpeg puts beside the
  // component's name ("[mp3float] Header missing").
  std::optional<std::string> ultima_mensagem() const;

  // Called by the log callback with each piece of a line as FFmpeg formats it.
  void receber(int nivel, const std::string& pedaco);
  // FFmpeg's own state between pieces: whether the next one starts a line with its prefix.
  int prefixo = 1;

 private:
  CapturaFfmpeg* anterior_;
  std::string pendente_;  // a line not finished yet
  int nivel_pendente_ = 0;
  std::uint64_t erros_ = 0;
  std::optional<std::string> ultimo_erro_;
  std::optional<std::string> ultimo_aviso_;
};

}  // namespace tessel::formatos
