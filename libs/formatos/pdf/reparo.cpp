// The PDF repair step, and its independent check: qpdf reads the repaired bytes from memory with
// its own recovery switched off, so that only a file sound as written passes.
#include <exception>

#include "formatos/pdf/motor.hpp"

#ifndef TESSEL_SEM_QPDF
#include <qpdf/InputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tessel::formatos::pdf {
namespace {

// qpdf reads the repaired file straight from its pieces (built bytes and ranges of the original),
// so a large result is never gathered into one block for the check.
class FonteSaida : public InputSource {
 public:
  explicit FonteSaida(const Saida& saida) {
    std::uint64_t pos = 0;
    saida.percorrer([&](Bytes b) {
      pecas_.push_back({pos, b});
      pos += b.size();
      return true;
    });
    tamanho_ = static_cast<qpdf_offset_t>(pos);
  }

  std::string const& getName() const override { return nome_; }
  qpdf_offset_t tell() override { return pos_; }
  void rewind() override { pos_ = 0; }
  void seek(qpdf_offset_t offset, int whence) override {
    qpdf_offset_t novo = offset;
    if (whence == SEEK_CUR) novo += pos_;
    if (whence == SEEK_END) novo += tamanho_;
    if (novo < 0) throw std::runtime_error(nome_ + ": seek before the start");
    pos_ = novo;
  }
  void unreadCh(char) override {
    if (pos_ > 0) --pos_;
  }
  size_t read(char* destino, size_t n) override {
    last_offset = pos_;
    size_t lidos = 0;
    while (lidos < n && pos_ < tamanho_) {
      const auto& p = peca(pos_);
      const std::uint64_t dentro = static_cast<std::uint64_t>(pos_) - p.inicio;
      const std::size_t k = std::min<std::uint64_t>(n - lidos, p.bytes.size() - dentro);
      std::memcpy(destino + lidos, p.bytes.data() + dentro, k);
      lidos += k;
      pos_ += static_cast<qpdf_offset_t>(k);
    }
    return lidos;
  }
  // The offset of the next end of line, the position left just after it and any that follow.
  qpdf_offset_t findAndSkipNextEOL() override {
    while (pos_ < tamanho_ && !fim_de_linha(byte(pos_))) ++pos_;
    if (pos_ >= tamanho_) {
      pos_ = tamanho_;
      return tamanho_;
    }
    const qpdf_offset_t resultado = pos_;
    ++pos_;
    while (pos_ < tamanho_ && fim_de_linha(byte(pos_))) ++pos_;
    return resultado;
  }

 private:
  struct Peca {
    std::uint64_t inicio;
    Bytes bytes;
  };
  static bool fim_de_linha(std::uint8_t b) { return b == '\r' || b == '\n'; }
  const Peca& peca(qpdf_offset_t pos) const {
    const auto it = std::upper_bound(pecas_.begin(), pecas_.end(), static_cast<std::uint64_t>(pos),
                                     [](std::uint64_t v, const Peca& p) { return v < p.inicio; });
    return *(it - 1);
  }
  std::uint8_t byte(qpdf_offset_t pos) const {
    const auto& p = peca(pos);
    return p.bytes[static_cast<std::uint64_t>(pos) - p.inicio];
  }

  std::vector<Peca> pecas_;
  qpdf_offset_t tamanho_ = 0;
  qpdf_offset_t pos_ = 0;
  std::string nome_ = "reparado.pdf";
};

// Parsing a page's content is all we ask; the operators themselves are not looked at.
class Ignorar : public QPDFObjectHandle::ParserCallbacks {
 public:
  void handleObject(QPDFObjectHandle) override {}
  void handleEOF() override {}
};

// A page is read when parsing its content throws nothing and adds no warning: an unknown filter
// only throws, a cut or broken stream may only warn.
bool pagina_lida(QPDF& qpdf, QPDFPageObjectHelper& pagina) {
  const std::size_t avisos = qpdf.numWarnings();
  try {
    Ignorar ignorar;
    pagina.parseContents(&ignorar);
  } catch (const std::exception&) {
    return false;
  }
  return qpdf.numWarnings() == avisos;
}

}  // namespace

Validacao conferir_pdf(const Saida& saida) {
  Validacao v;
  QPDF qpdf;
  try {
    qpdf.setAttemptRecovery(false);
    qpdf.setSuppressWarnings(true);
    qpdf.processInputSource(std::make_shared<FonteSaida>(saida));
  } catch (const std::exception& e) {
    v.erro = e.what();
    return v;
  }
  v.abriu = true;
  try {
    QPDFObjectHandle raiz = qpdf.getTrailer().getKey("/Root");
    if (!raiz.isIndirect() || !raiz.isDictionary()) return v;
    if (!raiz.getKey("/Pages").isIndirect()) return v;
    auto paginas = QPDFPageDocumentHelper(qpdf).getAllPages();
    v.arquivos_total = paginas.size();
    for (auto& pagina : paginas) {
      if (pagina_lida(qpdf, pagina)) ++v.arquivos_ok;
    }
  } catch (const std::exception& e) {
    // The pages could not be listed: the file opened, the check says why it stopped.
    v.erro = e.what();
  }
  return v;
}

}  // namespace tessel::formatos::pdf
#else
namespace tessel::formatos::pdf {
Validacao conferir_pdf(const Saida&) { return Validacao{false, 0, 0, "qpdf"}; }
}  // namespace tessel::formatos::pdf
#endif

namespace tessel::formatos::pdf {

std::expected<ResultadoPasso, ErroPasso> passo_pdf(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(dados, motor_pdf, conferir_pdf, saida, diario);
}

}  // namespace tessel::formatos::pdf
