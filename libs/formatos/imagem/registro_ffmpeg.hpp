// FFmpeg tells why it refuses data only through its log; its return codes say little more than
// "invalid data". While a capture is alive on a thread, the messages FFmpeg logs on that thread
// are kept as text instead of printed; other threads are not affected.
#pragma once

#include <string>

namespace tessel::formatos::imagem {

class CapturaFfmpeg {
 public:
  CapturaFfmpeg();
  ~CapturaFfmpeg();
  CapturaFfmpeg(const CapturaFfmpeg&) = delete;
  CapturaFfmpeg& operator=(const CapturaFfmpeg&) = delete;

  // The error lines logged so far, joined by "; ", without the "@ 0x..." context pointers.
  const std::string& erros() const;
  // The same for warnings (some refusals are logged only as warnings).
  const std::string& avisos() const;
};

}  // namespace tessel::formatos::imagem
