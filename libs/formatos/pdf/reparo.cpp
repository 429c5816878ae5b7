// The PDF repair step, and its independent check: qpdf reads the repaired bytes from memory with
// its own recovery switched off, so that only a file sound as written passes.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>

#include "formatos/pdf/motor.hpp"

namespace tessel::formatos::pdf {
namespace {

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
  const std::vector<std::uint8_t> bytes = saida.contigua();  // qpdf reads it in place
  Validacao v;
  QPDF qpdf;
  try {
    qpdf.setAttemptRecovery(false);
    qpdf.setSuppressWarnings(true);
    qpdf.processMemoryFile("reparado.pdf", reinterpret_cast<const char*>(bytes.data()),
                           bytes.size());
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

std::expected<ResultadoPasso, ErroPasso> passo_pdf(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(dados, motor_pdf, conferir_pdf, saida, diario);
}

}  // namespace tessel::formatos::pdf
