// The writer of the repaired PDF: a header, every object once in ascending number with a true
// /Length, cut streams decoded and compressed anew, a cross-reference table of the objects written
// and the trailer. Bodies read from the original go out as ranges of its view; only what the engine
// made is copied into the output.
#include <cstdio>
#include <string>

#include "formatos/compressao.hpp"
#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

// Builds a Saida: small pieces gathered in one buffer, ranges of the view kept as ranges.
class Construtor {
 public:
  void texto(std::string_view s) { pendente_.insert(pendente_.end(), s.begin(), s.end()); }
  void bytes(Bytes b) { pendente_.insert(pendente_.end(), b.begin(), b.end()); }
  void trecho(const Texto& t) {
    if (!t.na_vista()) return bytes(t.bytes);
    descarregar();
    saida_.anexar_trecho(t.bytes);
  }
  std::uint64_t posicao() const { return saida_.tamanho() + pendente_.size(); }
  Saida terminar() {
    descarregar();
    return std::move(saida_);
  }

 private:
  void descarregar() {
    if (pendente_.empty()) return;
    saida_.anexar(std::move(pendente_));
    pendente_ = {};
  }
  Saida saida_;
  std::vector<std::uint8_t> pendente_;
};

bool e_flate(Bytes nome) {
  const auto s = como_texto(nome);
  return s == "FlateDecode" || s == "Fl";
}

bool parece_texto(std::uint8_t b) {
  return b == 0 || b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || (b >= 0x20 && b <= 0x7E);
}

// Cut content text is cut again after its last line end, so that no half operator remains.
void aparar_texto(std::vector<std::uint8_t>& dados) {
  std::uint64_t textuais = 0;
  for (const std::uint8_t b : dados) textuais += parece_texto(b) ? 1 : 0;
  if (textuais * 100 < static_cast<std::uint64_t>(dados.size()) * 95) return;
  for (std::uint64_t i = dados.size(); i > 0; --i) {
    if (dados[i - 1] == '\r' || dados[i - 1] == '\n') {
      dados.resize(i);
      return;
    }
  }
}

// The /DecodeParms that still apply once the chain is one Flate filter: those of the last
// filter of the chain when it is Flate (its predictor is not undone here), else none.
std::optional<std::string> parametros_restantes(Bytes texto, const DicionarioPdf& dic,
                                                const std::vector<Bytes>& filtros) {
  if (filtros.empty() || !e_flate(filtros.back())) return std::nullopt;
  const auto valor = valor_da_chave(dic, texto, "DecodeParms");
  if (!valor || valor->empty()) return std::nullopt;
  Bytes alvo = *valor;
  if ((*valor)[0] == '[') {
    // The array's element for the last filter.
    std::uint64_t p = pular_espacos(*valor, 1);
    for (std::size_t i = 0; i + 1 < filtros.size(); ++i) {
      const auto fim = pular_valor(*valor, p);
      if (!fim) return std::nullopt;
      p = pular_espacos(*valor, *fim);
    }
    const auto fim = pular_valor(*valor, p);
    if (!fim) return std::nullopt;
    alvo = valor->subspan(p, *fim - p);
  }
  if (!comeca_com(alvo, 0, bytes_de_texto("<<"))) return std::nullopt;
  return std::string(como_texto(alvo));
}

void escrever_fluxo(Construtor& c, const CorpoFluxo& f, bool criptografado) {
  const Bytes texto = f.dicionario.bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  const auto com_corpo = [&](const Texto& dicionario, const Texto& dados) {
    c.trecho(dicionario);
    c.texto("\nstream\n");
    c.trecho(dados);
    c.texto("\nendstream");
  };
  if (!dic) return com_corpo(f.dicionario, f.dados);
  const auto com_tamanho = [&] {
    com_corpo(Texto::proprio(
                  trocar_valores(texto, *dic, {{"Length", std::to_string(f.dados.tamanho())}})),
              f.dados);
  };
  // Encrypted data decoded would be ciphertext inflated: it is kept exactly as it was held.
  if (!f.cortado || criptografado) return com_tamanho();
  const auto filtros = ler_filtros(texto, *dic);
  auto decodificado = aplicar_filtros(filtros, f.dados.bytes);
  if (!decodificado) return com_tamanho();
  if (!entrada_da_chave(*dic, "Type") && !entrada_da_chave(*dic, "Subtype")) {
    aparar_texto(*decodificado);
  }
  auto comprimido = comprimir_zlib(*decodificado);
  std::vector<Troca> trocas{{"Length", std::to_string(comprimido.size())},
                            {"Filter", "/FlateDecode"}};
  if (filtros.size() != 1 || !e_flate(filtros[0])) {
    trocas.push_back({"DecodeParms", parametros_restantes(texto, *dic, filtros)});
  }
  com_corpo(Texto::proprio(trocar_valores(texto, *dic, trocas)),
            Texto::proprio(std::move(comprimido)));
}

std::string entrada(std::uint64_t deslocamento, std::uint64_t geracao) {
  char linha[48];
  std::snprintf(linha, sizeof linha, "%010llu %05llu n \n",
                static_cast<unsigned long long>(deslocamento),
                static_cast<unsigned long long>(geracao));
  return linha;
}

std::string ref(const MapaObjetos& mapa, std::uint64_t num) {
  const auto it = mapa.find(num);
  return std::to_string(num) + " " + std::to_string(it == mapa.end() ? 0 : it->second.geracao) +
         " R";
}

// Whether the object stays inside its object stream: only in a protected file, whose object
// streams are written back as they were held, and while that stream is written too.
bool fica_no_pacote(const MapaObjetos& mapa, const ObjetoPdf& o, bool criptografado) {
  return criptografado && o.pacote && mapa.contains(o.pacote->first) &&
         mapa.at(o.pacote->first).estado != EstadoParte::Gerado;
}

// One entry of a cross-reference stream: type, 8-byte field, 2-byte field.
void linha_xref(std::vector<std::uint8_t>& d, std::uint8_t tipo, std::uint64_t a, std::uint64_t b) {
  d.push_back(tipo);
  for (int i = 7; i >= 0; --i) d.push_back(static_cast<std::uint8_t>(a >> (8 * i)));
  d.push_back(static_cast<std::uint8_t>(b >> 8));
  d.push_back(static_cast<std::uint8_t>(b));
}

void escrever_trailer(Construtor& c, const MapaObjetos& mapa, std::optional<std::uint64_t> catalogo,
                      const TrailerPdf& trailer) {
  if (catalogo) c.texto(" /Root " + ref(mapa, *catalogo));
  if (trailer.info && mapa.contains(*trailer.info)) c.texto(" /Info " + ref(mapa, *trailer.info));
  if (trailer.id) {
    c.texto(" /ID ");
    c.trecho(*trailer.id);
  }
  if (trailer.encrypt) {
    c.texto(" /Encrypt ");
    c.trecho(*trailer.encrypt);
  }
}

// The runs of consecutive object numbers written, as (first number, count), entry 0 leading the
// first. The table lists only these: a table from 0 to the greatest number would be sized by a
// number read from the file, and one object numbered in the millions would cost megabytes.
std::vector<std::pair<std::uint64_t, std::uint64_t>> trechos_da_tabela(
    const std::vector<std::uint64_t>& numeros) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> trechos{{0, 1}};
  for (const std::uint64_t n : numeros) {
    auto& [primeiro, quantos] = trechos.back();
    if (n == primeiro + quantos) {
      ++quantos;
    } else {
      trechos.emplace_back(n, 1);
    }
  }
  return trechos;
}

}  // namespace

Saida escrever_pdf(const MapaObjetos& mapa, const ExamePdf& exame,
                   std::optional<std::uint64_t> catalogo, const TrailerPdf& trailer) {
  Construtor c;
  c.texto("%PDF-" + exame.versao + "\n%\xC3\xA2\xC3\xA3\xC3\x8F\xC3\x93\n");
  struct Posicao {
    std::uint64_t num, deslocamento, geracao;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> pacote;
  };
  std::vector<Posicao> posicoes;  // ascending, as the map
  bool comprimidos = false;
  for (const auto& [num, o] : mapa) {
    if (fica_no_pacote(mapa, o, exame.criptografado)) {
      posicoes.push_back({num, 0, 0, o.pacote});
      comprimidos = true;
      continue;
    }
    posicoes.push_back({num, c.posicao(), o.geracao, std::nullopt});
    c.texto(std::to_string(num) + " " + std::to_string(o.geracao) + " obj\n");
    if (const auto* f = std::get_if<CorpoFluxo>(&o.corpo)) {
      escrever_fluxo(c, *f, exame.criptografado);
    } else {
      c.trecho(std::get<CorpoSimples>(o.corpo).bytes);
    }
    c.texto("\nendobj\n");
  }
  const std::uint64_t s = mapa.empty() ? 1 : mapa.rbegin()->first + 1;
  const std::uint64_t xref = c.posicao();
  // Entry 0 is the head of the free list whatever the file held under that number.
  std::erase_if(posicoes, [](const Posicao& p) { return p.num == 0; });
  std::vector<std::uint64_t> numeros;
  numeros.reserve(posicoes.size() + 1);
  for (const auto& p : posicoes) numeros.push_back(p.num);
  if (comprimidos) {
    // Objects kept inside their (encrypted) object streams can only be reached through a
    // cross-reference stream; it is never encrypted itself, and it lists itself as object s.
    numeros.push_back(s);
    std::vector<std::uint8_t> linhas;
    linha_xref(linhas, 0, 0, 65535);
    for (const auto& p : posicoes) {
      if (p.pacote) {
        linha_xref(linhas, 2, p.pacote->first, p.pacote->second);
      } else {
        linha_xref(linhas, 1, p.deslocamento, p.geracao);
      }
    }
    linha_xref(linhas, 1, xref, 0);
    std::string indice;
    for (const auto& [primeiro, quantos] : trechos_da_tabela(numeros)) {
      indice +=
          (indice.empty() ? "" : " ") + std::to_string(primeiro) + " " + std::to_string(quantos);
    }
    c.texto(std::to_string(s) + " 0 obj\n<< /Type /XRef /Size " + std::to_string(s + 1) +
            " /Index [" + indice + "] /W [1 8 2]");
    escrever_trailer(c, mapa, catalogo, trailer);
    c.texto(" /Length " + std::to_string(linhas.size()) + " >>\nstream\n");
    c.bytes(linhas);
    c.texto("\nendstream\nendobj\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return c.terminar();
  }
  c.texto("xref\n");
  auto it = posicoes.begin();
  for (const auto& [primeiro, quantos] : trechos_da_tabela(numeros)) {
    c.texto(std::to_string(primeiro) + " " + std::to_string(quantos) + "\n");
    if (primeiro == 0) c.texto("0000000000 65535 f \n");
    for (std::uint64_t k = primeiro == 0 ? 1 : 0; k < quantos; ++k, ++it) {
      c.texto(entrada(it->deslocamento, it->geracao));
    }
  }
  c.texto("trailer\n<< /Size " + std::to_string(s));
  escrever_trailer(c, mapa, catalogo, trailer);
  c.texto(" >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
  return c.terminar();
}

}  // namespace tessel::formatos::pdf
