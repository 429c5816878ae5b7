// The structure checks: header, the "startxref" pointer, the end marker, and the whole
// cross-reference chain checked against the bytes. They only diagnose: the new file always gets
// a cross-reference table of its own.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "formatos/nomes.hpp"
#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

constexpr std::uint64_t JANELA_CABECALHO = 1024 * 1024;
constexpr std::uint64_t JANELA_STARTXREF = 2048;

bool tem(Bytes d, std::uint64_t pos, std::string_view s) {
  return comeca_com(d, pos, bytes_de_texto(s));
}

// A field of `largura` bytes, big-endian, keeping the low 64 bits of a wider one.
std::uint64_t campo(Bytes linha, std::uint64_t de, std::uint64_t largura) {
  std::uint64_t v = 0;
  for (std::uint64_t i = 0; i < largura; ++i) v = (v << 8) | linha[de + i];
  return v;
}

}  // namespace

void conferir_cabecalho(Bytes dados, ExamePdf& exame, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  const std::uint64_t n = dados.size();
  const auto p = buscar(dados.first(std::min(n, JANELA_CABECALHO)), bytes_de_texto("%PDF-"));
  if (!p) {
    anotar_problema(diag, diario, traduzir("pdf-sem-cabecalho"));
    return;
  }
  // The marker may stand at the very end of the file, so all 8 bytes must fit before the version
  // is indexed. "%PDF-1.7" gives "1.7"; any other shape leaves `versao` as it was, and the header
  // still counts as found.
  if (cabe(*p, 8, n) && e_digito(dados[*p + 5]) && dados[*p + 6] == '.' &&
      e_digito(dados[*p + 7])) {
    exame.versao = std::string(como_texto(dados.subspan(*p + 5, 3)));
  }
  exame.cabecalho_achado = true;
  if (*p == 0) {
    exame.cabecalho_no_inicio = true;
    registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
              traduzir("pdf-cabecalho", {{"versao", exame.versao}}));
  } else {
    anotar_problema(diag, diario, traduzir("pdf-bytes-antes", {{"n", *p}}));
  }
}

std::optional<std::uint64_t> conferir_final(Bytes dados, Diagnostico& diag, Diario& diario) {
  using nucleo::traduzir;
  const std::uint64_t n = dados.size();
  const std::uint64_t desde = n > JANELA_STARTXREF ? n - JANELA_STARTXREF : 0;
  const auto rel = buscar_ultimo(dados.subspan(desde), bytes_de_texto("startxref"));
  if (!rel) {
    anotar_problema(diag, diario, traduzir("pdf-sem-startxref"));
    return std::nullopt;
  }
  const std::uint64_t s = desde + *rel;
  if (!buscar(dados, bytes_de_texto("%%EOF"), s)) {
    anotar_problema(diag, diario, traduzir("pdf-sem-eof"));
  }
  // 9 is the length of "startxref". The number is returned without comparing it to the file size;
  // conferir_xref does that when it opens the section.
  const auto numero = ler_decimal(dados, pular_espacos(dados, s + 9));
  if (!numero) {
    anotar_problema(diag, diario, traduzir("pdf-xref-ilegivel"));
    return std::nullopt;
  }
  return numero->first;
}

std::optional<SecaoXref> ler_tabela_classica(Bytes d, std::uint64_t pos) {
  SecaoXref secao;
  std::uint64_t p = pular_espacos(d, pos);
  // Each subsection opens with its first object number and its count, as in "0 6". The loop ends
  // at the first thing that is not a number, which has to be the trailer keyword.
  while (const auto primeiro = ler_decimal(d, p)) {
    p = pular_espacos(d, primeiro->second);
    const auto quantos = ler_decimal(d, p);
    if (!quantos) return std::nullopt;
    p = pular_espacos(d, quantos->second);
    // Each entry takes 18 bytes of the file at least, so a count read from the file ends with
    // the file whatever it says.
    for (std::uint64_t i = 0; i < quantos->first; ++i) {
      // An entry is 10 digits of offset, a space, 5 digits of generation, a space and a letter, so
      // the letter sits at index 17 and 18 bytes must be in hand.
      if (!cabe(p, 18, d.size()) || !e_digito(d[p])) return std::nullopt;
      const auto deslocamento = ler_decimal(d, p);
      if (!deslocamento) return std::nullopt;
      const auto num = somar(primeiro->first, i);
      // Free entries and offset 0 are left out here, so conferir_xref does not count them as
      // wrong.
      if (num && deslocamento->first != 0 && d[p + 17] == 'n') {
        secao.entradas.emplace_back(*num, deslocamento->first);
      }
      p = pular_espacos(d, p + 18);
    }
  }
  if (!tem(d, p, "trailer")) return std::nullopt;
  const auto dic = ler_dicionario(d, pular_espacos(d, p + 7));
  if (!dic) return std::nullopt;
  secao.prev = inteiro_da_chave(*dic, d, "Prev");
  return secao;
}

std::optional<SecaoXref> ler_fluxo_xref(Bytes d, std::uint64_t pos) {
  const auto objeto = ler_objeto(d, pos);
  if (!objeto || tipo_do_objeto(*objeto) != "XRef") return std::nullopt;
  const auto* fluxo = std::get_if<CorpoFluxo>(&objeto->corpo);
  if (!fluxo) return std::nullopt;
  // The dictionary is parsed from its own bytes, so lookups take `texto`; its offsets would not
  // match `d`.
  const Bytes texto = fluxo->dicionario.bytes;
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return std::nullopt;
  const auto w_valor = valor_da_chave(*dic, texto, "W");
  if (!w_valor) return std::nullopt;
  const auto w = ler_inteiros(*w_valor);
  const auto tamanho = inteiro_da_chave(*dic, texto, "Size");
  if (w.size() != 3 || !tamanho) return std::nullopt;
  std::vector<std::uint64_t> indice{0, *tamanho};
  if (const auto v = valor_da_chave(*dic, texto, "Index")) indice = ler_inteiros(*v);
  const auto dados = decodificar_fluxo(texto, *dic, fluxo->dados.bytes);
  if (!dados) return std::nullopt;
  const auto w01 = somar(w[0], w[1]);
  const auto largura = w01 ? somar(*w01, w[2]) : std::nullopt;
  // The sum of the widths divides the data size below, so zero has to be turned away here.
  if (!largura || *largura == 0) return std::nullopt;

  SecaoXref secao;
  secao.prev = inteiro_da_chave(*dic, texto, "Prev");
  const std::uint64_t linhas = dados->size() / *largura;
  std::uint64_t linha = 0;
  const Bytes bytes(*dados);
  // Rows run on across the /Index pairs, so `linha` is not reset. With widths 1, 2, 1 and 20 bytes
  // there are 5 rows; /Index [0 1 10 4] gives row 0 to object 0 and rows 1 to 4 to objects 10 to
  // 13. The `linhas` bound also ends a huge count.
  for (std::size_t par = 0; par + 1 < indice.size() && linha < linhas; par += 2) {
    for (std::uint64_t i = 0; i < indice[par + 1] && linha < linhas; ++i, ++linha) {
      const std::uint64_t base = linha * *largura;
      // A first field of width 0 means type 1. Only type 1 rows carry a file offset in the second
      // field; free objects and those packed in object streams are passed over.
      const std::uint64_t tipo = w[0] == 0 ? 1 : campo(bytes, base, w[0]);
      const auto num = somar(indice[par], i);
      if (tipo == 1 && num) secao.entradas.emplace_back(*num, campo(bytes, base + w[0], w[1]));
    }
  }
  return secao;
}

bool entrada_certa(Bytes d, std::uint64_t num, std::uint64_t pos) {
  if (pos >= d.size()) return false;
  const auto n = ler_decimal(d, pos);
  if (!n || n->first != num) return false;
  // The generation has to be readable but is not compared: "12 3 obj" satisfies any entry for
  // object 12.
  const auto g = ler_decimal(d, pular_espacos(d, n->second));
  if (!g) return false;
  return tem(d, pular_espacos(d, g->second), "obj");
}

void conferir_xref(Bytes dados, std::uint64_t startxref, ExamePdf& exame, Diagnostico& diag,
                   Diario& diario) {
  using nucleo::traduzir;
  std::unordered_set<std::uint64_t> visitados;
  std::uint64_t total = 0;
  std::uint64_t erradas = 0;
  std::optional<std::uint64_t> proxima = startxref;
  std::unordered_set<std::uint64_t> listadas;
  std::unordered_map<std::uint64_t, ExamePdf::Listado> numeros;
  std::vector<std::uint64_t> conferidos;
  if (exame.cabecalho_no_inicio) conferidos.push_back(0);
  // A /Prev that leads back to a visited offset ends the walk: 900, 300, 900 reads two sections.
  while (proxima && visitados.insert(*proxima).second) {
    const std::uint64_t o = *proxima;
    const std::uint64_t q = pular_espacos(dados, o);
    std::optional<SecaoXref> secao;
    if (cabe(q, 4, dados.size())) {
      secao = tem(dados, q, "xref") ? ler_tabela_classica(dados, q + 4) : ler_fluxo_xref(dados, q);
    }
    // One unreadable section abandons the walk before anything is stored, so `exame` gets its
    // lists only from a chain followed to its end.
    if (!secao) {
      anotar_problema(diag, diario, traduzir("pdf-xref-fora", {{"pos", o}}));
      return;
    }
    conferidos.push_back(q);
    for (const auto& [num, pos] : secao->entradas) {
      // Entries are counted per section: an object listed in three sections adds three, and a
      // wrong entry in an older section still counts against the chain.
      ++total;
      const bool certa = entrada_certa(dados, num, pos);
      if (!certa) ++erradas;
      listadas.insert(pos);
      // The newest section comes first: its offset is the one that counts.
      numeros.try_emplace(num, ExamePdf::Listado{certa, pos});
      if (certa) conferidos.push_back(pos);
    }
    proxima = secao->prev;
  }
  // Entries arrive in table order, not file order, hence the sort; an offset confirmed twice stays
  // twice.
  std::sort(conferidos.begin(), conferidos.end());
  exame.posicoes_listadas = std::move(listadas);
  exame.numeros_listados = std::move(numeros);
  exame.lugares_conferidos = std::move(conferidos);
  if (erradas == 0) {
    registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO, traduzir("pdf-xref-ok", {{"n", total}}));
    exame.xref_conferida = true;
  } else {
    anotar_problema(diag, diario,
                    traduzir("pdf-xref-errada", {{"erradas", erradas}, {"total", total}}));
  }
}

}  // namespace tessel::formatos::pdf
