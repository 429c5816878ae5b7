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

#include <qpdf/Pipeline.hh>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "formatos/pdf/filtros.hpp"
#include "nucleo/idioma.hpp"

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

// Counts decoded bytes and stops the decoding once they pass the cap.
class Medidor : public Pipeline {
 public:
  explicit Medidor(std::uint64_t teto) : Pipeline("medidor", nullptr), teto_(teto) {}
  void write(unsigned char const*, size_t n) override {
    bytes_ += n;
    if (bytes_ > teto_) {
      excedeu_ = true;
      throw std::length_error("past the reading budget");
    }
  }
  void finish() override {}
  std::uint64_t bytes() const { return bytes_; }
  bool excedeu() const { return excedeu_; }

 private:
  std::uint64_t teto_;
  std::uint64_t bytes_ = 0;
  bool excedeu_ = false;
};

// The reading budgets of the engine (see descrever_paginas), held over qpdf: references per page,
// decoded bytes per stream and for the whole file, with a stream cited twice counted twice and
// decoded once. Work done is kept for whoever wants to see it.
class Orcamento {
 public:
  explicit Orcamento(std::uint64_t tamanho_copia) : restante_(orcamento_conteudo(tamanho_copia)) {}

  // Nothing when the page fits the budgets; otherwise why it does not.
  std::optional<std::string> conferir(QPDFPageObjectHelper& pagina, std::uint64_t n) {
    using nucleo::traduzir;
    QPDFObjectHandle conteudo = pagina.getObjectHandle().getKey("/Contents");
    std::vector<QPDFObjectHandle> fluxos;
    if (conteudo.isArray()) {
      const auto itens = static_cast<std::uint64_t>(conteudo.getArrayNItems());
      if (itens > LIMITE_REFERENCIAS_PAGINA) {
        return traduzir("pdf-conferencia-referencias",
                        {{"n", n}, {"limite", LIMITE_REFERENCIAS_PAGINA}});
      }
      fluxos = conteudo.getArrayAsVector();
    } else {
      fluxos.push_back(conteudo);
    }
    std::uint64_t gasto = 0;
    for (auto& f : fluxos) {
      if (!f.isStream()) continue;
      ++referencias_;
      const auto tamanho = decodificado(f, restante_ - gasto);
      if (!tamanho || *tamanho > restante_ - gasto) {
        return traduzir("pdf-conferencia-bytes", {{"n", n}});
      }
      gasto += *tamanho;
    }
    restante_ -= gasto;
    return std::nullopt;
  }
  std::uint64_t referencias() const { return referencias_; }
  std::uint64_t bytes_decodificados() const { return decodificados_; }

 private:
  // The stream's decoded size, or nothing past its own cap or past `restante`.
  std::optional<std::uint64_t> decodificado(QPDFObjectHandle& fluxo, std::uint64_t restante) {
    const QPDFObjGen og = fluxo.getObjGen();
    if (const auto it = feitos_.find(og); it != feitos_.end()) return it->second;
    // The stored bytes as qpdf gives them (decrypted, still encoded), measured with the engine's
    // own decoders: qpdf, once started, unpacks a stream to its end whatever its receiver says.
    const auto bruto = fluxo.getRawStreamData();
    const Bytes dados(bruto->getBuffer(), bruto->getSize());
    const std::uint64_t teto = teto_decodificado(dados.size());
    const std::uint64_t limite = std::min(teto, restante);
    std::vector<std::string> nomes;
    QPDFObjectHandle filtro = fluxo.getDict().getKey("/Filter");
    for (auto& f : filtro.isArray() ? filtro.getArrayAsVector() : std::vector{filtro}) {
      if (f.isName()) nomes.push_back(f.getName().substr(1));
    }
    std::vector<Bytes> filtros;
    for (const auto& n : nomes) filtros.push_back(bytes_de_texto(n));
    Conferencia c;
    std::uint64_t tamanho = 0;
    if (const auto decodificado = aplicar_filtros(filtros, dados, limite, &c)) {
      tamanho = decodificado->size();
    } else {
      // A filter the engine does not decode (LZW, RunLength...): qpdf measures it.
      Medidor medidor(limite);
      try {
        fluxo.pipeStreamData(&medidor, 0, qpdf_dl_generalized, true);
      } catch (const std::exception&) {
        // A decoding error is the page parse's to find; only the budget is judged here.
      }
      c.teto = medidor.excedeu();
      tamanho = medidor.bytes();
    }
    decodificados_ += tamanho;
    if (c.teto) {
      // Past its own cap or past the budget: the page is not read, and what was decoded to find
      // that out is paid from the budget all the same, so that no number of such streams costs
      // more than the budget.
      restante_ -= std::min(restante_, tamanho);
      return feitos_[og] = std::nullopt;
    }
    return feitos_[og] = tamanho;
  }

  std::uint64_t restante_;
  std::uint64_t referencias_ = 0;
  std::uint64_t decodificados_ = 0;
  std::map<QPDFObjGen, std::optional<std::uint64_t>> feitos_;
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

Validacao conferir_pdf(const Saida& saida, TrabalhoConferencia* trabalho) {
  Validacao v;
  QPDF qpdf;
  try {
    qpdf.setAttemptRecovery(false);
    qpdf.setSuppressWarnings(true);
    qpdf.processInputSource(std::make_shared<FonteSaida>(saida));
  } catch (const std::exception& e) {
    v.erro = e.what();
    v.lido = 0;
    return v;
  }
  // A copy whose pages cannot be listed, or that lists none, is not one the reader could open:
  // every copy the engine writes has pages.
  try {
    QPDFObjectHandle raiz = qpdf.getTrailer().getKey("/Root");
    auto paginas = raiz.isIndirect() && raiz.isDictionary() && raiz.getKey("/Pages").isIndirect()
                       ? QPDFPageDocumentHelper(qpdf).getAllPages()
                       : std::vector<QPDFPageObjectHelper>{};
    if (paginas.empty()) {
      v.erro = nucleo::traduzir("pdf-conferencia-sem-paginas");
      v.lido = 0;
      return v;
    }
    v.abriu = true;
    v.arquivos_total = paginas.size();
    Orcamento orcamento(saida.tamanho());
    std::uint64_t n = 0;
    for (auto& pagina : paginas) {
      ++n;
      if (auto motivo = orcamento.conferir(pagina, n)) {
        if (!v.erro) v.erro = std::move(motivo);  // the first page's reason stands for all
      } else if (pagina_lida(qpdf, pagina)) {
        ++v.arquivos_ok;
      }
    }
    // Pages are the unit of the engine's share: those whose content parsed whole.
    v.lido = v.arquivos_ok;
    if (trabalho) {
      trabalho->referencias = orcamento.referencias();
      trabalho->bytes_decodificados = orcamento.bytes_decodificados();
    }
  } catch (const std::exception& e) {
    // The pages could not be listed (a loop in the tree, say): the reader's own words.
    v.abriu = false;
    v.erro = e.what();
    v.lido = 0;
  }
  return v;
}

}  // namespace tessel::formatos::pdf
#else
namespace tessel::formatos::pdf {
Validacao conferir_pdf(const Saida&, TrabalhoConferencia*) {
  return Validacao{false, 0, 0, "qpdf"};
}
}  // namespace tessel::formatos::pdf
#endif

namespace tessel::formatos::pdf {

std::expected<ResultadoPasso, ErroPasso> passo_pdf(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(
      dados, motor_pdf, [](const Saida& s) { return conferir_pdf(s); }, saida, diario);
}

}  // namespace tessel::formatos::pdf
