// Helpers of the PDF tests: small PDFs written in the test, the producers' PDFs made once per run,
// damage, the engine run, and the independent tools.
#pragma once

#include <sys/wait.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../apoio_arquivos.hpp"
#include "../apoio_leitura.hpp"
#include "../feitos_uma_vez.hpp"
#include "formatos/compressao.hpp"
#include "formatos/diario.hpp"
#include "formatos/motores.hpp"
#include "formatos/pdf/motor.hpp"
#include "formatos/pdf/objetos.hpp"

namespace tessel::formatos::pdf::teste {

using formatos::teste::ler;
using formatos::teste::PastaTemporaria;

inline Bytes bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// `s` as a whole zlib stream, as a PDF's Flate filter holds it.
inline std::string deflate(std::string_view s) {
  const auto z = comprimir_zlib(bytes(s));
  return std::string(z.begin(), z.end());
}
inline std::string texto(Bytes b) { return std::string(como_texto(b)); }

// A sound classic PDF with objects 1..n in order (bodies as given), a right table and a trailer
// whose /Root is 1 0 R.
inline std::string montar_pdf(const std::vector<std::string>& corpos,
                              std::string_view trailer_extra = "") {
  std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < corpos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + corpos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(corpos.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t p : posicoes) {
    char linha[32];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<< /Size " + std::to_string(corpos.size() + 1) + " /Root 1 0 R" +
         std::string(trailer_extra) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// A content stream object body.
inline std::string fluxo(std::string_view dados, std::string_view extra = "") {
  return "<< /Length " + std::to_string(dados.size()) + std::string(extra) + " >>\nstream\n" +
         std::string(dados) + "\nendstream";
}

// Catalog, tree and `n` pages each with a text content stream.
inline std::string pdf_simples(int n = 2) {
  std::vector<std::string> c{"<< /Type /Catalog /Pages 2 0 R >>"};
  std::string kids;
  for (int i = 0; i < n; ++i) kids += std::to_string(3 + 2 * i) + " 0 R ";
  c.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  for (int i = 0; i < n; ++i) {
    c.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents " +
                std::to_string(4 + 2 * i) + " 0 R >>");
    c.push_back(fluxo("0 0 1 rg 10 10 " + std::to_string(50 + 10 * i) + " 80 re f\n"));
  }
  return montar_pdf(c);
}

struct Execucao {
  ResultadoMotor resultado;
  Diario diario;
  std::vector<std::string> mensagens() const {
    std::vector<std::string> m;
    for (const auto& e : diario.entradas) m.push_back(e.mensagem);
    return m;
  }
  bool disse(std::string_view texto) const {
    for (const auto& e : diario.entradas) {
      if (e.mensagem == texto) return true;
    }
    return false;
  }
  std::string saida() const {
    const auto b = resultado.saida.contigua();
    return std::string(b.begin(), b.end());
  }
};

// Runs the engine; `dados` must outlive the result (the output refers to it).
inline Execucao executar(const std::string& dados) {
  Execucao e;
  e.resultado = motor_pdf(bytes(dados), e.diario);
  return e;
}

// Status and standard output of a shell line.
inline std::pair<int, std::string> rodar(const std::string& linha) {
  FILE* p = ::popen(linha.c_str(), "r");
  std::string saida;
  char bloco[4096];
  while (const std::size_t n = std::fread(bloco, 1, sizeof bloco, p)) saida.append(bloco, n);
  return {WEXITSTATUS(::pclose(p)), saida};
}

inline std::string aspas(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// pdftotext's characters (white space left out) page by page; empty when it reads nothing.
inline std::vector<std::size_t> caracteres(const std::string& pdf) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.gravar("p.pdf", pdf);
  const auto [status, texto] = rodar("pdftotext -q -layout " + aspas(arquivo) + " - 2>/dev/null");
  std::vector<std::size_t> r;
  if (status != 0) return r;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1) {
    std::size_t n = 0;
    for (std::size_t i = inicio; i < fim; ++i)
      n += std::isspace(static_cast<unsigned char>(texto[i])) ? 0 : 1;
    r.push_back(n);
  }
  return r;
}

// The producers' PDFs, made once per build: gs, gs40, objstm, linearizado, qdf, incremental,
// cripto, cripto-objstm, texto, texto-linearizado, texto-cripto.
inline const std::filesystem::path& pasta_fontes() {
  static const std::filesystem::path pasta = [] {
    const std::filesystem::path script = TESSEL_FONTE "/libs/formatos/tests/pdf/fontes.sh";
    return formatos::teste::pasta_feita(aspas(script) + " '{}'", {script});
  }();
  return pasta;
}
inline std::string fonte(std::string_view nome) {
  return ler(pasta_fontes() / (std::string(nome) + ".pdf"));
}

}  // namespace tessel::formatos::pdf::teste
