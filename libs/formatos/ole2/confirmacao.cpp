#include "formatos/ole2/confirmacao.hpp"

#include "formatos/ole2/principal.hpp"
#include "formatos/ole2/texto.hpp"

namespace tessel::formatos::ole2 {
namespace {

constexpr std::uint16_t ORDEM_BYTES = 0xFFFE;
constexpr std::uint64_t CABECALHO_PROPRIEDADES = 28;
constexpr std::uint64_t POR_CONJUNTO = 20;
constexpr std::uint32_t MAX_PROPRIEDADES = 100'000;

// The bytes a value of type `tipo` takes at `pos` (its type word included), when it fits in
// the section; nothing for a type property sets do not hold.
std::optional<std::uint64_t> tamanho_valor(Bytes secao, std::uint64_t pos) {
  const auto tipo = ler_le32(secao, pos);
  if (!tipo) return std::nullopt;
  auto fixo = [&](std::uint64_t n) -> std::optional<std::uint64_t> {
    return cabe(pos + 4, n, secao.size()) ? std::optional<std::uint64_t>(4 + n) : std::nullopt;
  };
  auto contado = [&](std::uint64_t largura) -> std::optional<std::uint64_t> {
    const auto n = ler_le32(secao, pos + 4);
    if (!n || !cabe(pos + 8, std::uint64_t{*n} * largura, secao.size())) return std::nullopt;
    return 8 + std::uint64_t{*n} * largura;
  };
  switch (*tipo) {
    case 0x0000:
    case 0x0001: return 4;  // empty, null
    case 0x0002:
    case 0x000B:
    case 0x0012: return fixo(4);  // I2, BOOL, UI2 (padded)
    case 0x0003:
    case 0x0004:
    case 0x0013:
    case 0x0016:
    case 0x0017:
    case 0x000A: return fixo(4);  // I4, R4, UI4, INT, UINT, ERROR
    case 0x0005:
    case 0x0006:
    case 0x0007:
    case 0x0014:
    case 0x0015:
    case 0x0040: return fixo(8);  // R8, CY, DATE, I8, UI8, FILETIME
    case 0x0010:
    case 0x0011: return fixo(4);   // I1, UI1 (padded)
    case 0x0048: return fixo(16);  // CLSID
    case 0x001E:
    case 0x0041:
    case 0x0047: return contado(1);  // LPSTR, BLOB, CF
    case 0x001F: return contado(2);  // LPWSTR
    default: break;
  }
  // Vectors of the types above: at least their count must fit.
  if ((*tipo & 0x1000) != 0) {
    const auto n = ler_le32(secao, pos + 4);
    if (n && cabe(pos + 8, 0, secao.size())) return 8;
  }
  return std::nullopt;
}

bool secao_se_le(Bytes fluxo, std::uint64_t inicio) {
  const auto tamanho = ler_le32(fluxo, inicio);
  const auto n = ler_le32(fluxo, inicio + 4);
  if (!tamanho || !n || *tamanho < 8 || !cabe(inicio, *tamanho, fluxo.size()) ||
      *n > MAX_PROPRIEDADES || 8 + 8ull * *n > *tamanho)
    return false;
  const Bytes secao = fluxo.subspan(static_cast<std::size_t>(inicio), *tamanho);
  for (std::uint32_t i = 0; i < *n; ++i) {
    const std::uint32_t id = ler_le32(secao, 8 + 8ull * i).value();
    const std::uint32_t pos = ler_le32(secao, 12 + 8ull * i).value();
    if (pos < 8 + 8ull * *n || pos >= secao.size()) return false;
    // Property 0 holds the dictionary and 1 the code page (a 2-byte value).
    if (id == 0) continue;
    if (!tamanho_valor(secao, pos)) return false;
  }
  return true;
}

bool e_propriedades(const std::vector<std::string>& caminho) {
  return !caminho.empty() && !caminho.back().empty() && caminho.back()[0] == '\x05';
}

const FluxoOle2* na_raiz(const LeituraOle2& l, std::string_view nome) {
  for (const FluxoOle2& f : l.fluxos)
    if (f.caminho.size() == 1 && f.estado != EstadoParte::Perdido &&
        mesmo_nome_ascii(f.caminho[0], nome))
      return &f;
  return nullptr;
}

// Whether the stream's own records prove it whole; nothing when its kind has none to follow.
std::optional<bool> provado(const LeituraOle2& l, const FluxoOle2& f) {
  if (e_propriedades(f.caminho)) return propriedades_se_leem(f.dados);
  if (f.caminho.size() != 1) return std::nullopt;
  const std::string& nome = f.caminho[0];
  if (mesmo_nome_ascii(nome, "WordDocument")) {
    // The piece table in the table stream is checked with the text it places, whatever the
    // state of the rest of that stream.
    const FluxoOle2* tabela = na_raiz(l, tabela_do_word(f.dados));
    if (!tabela) return false;
    return word_se_le(f.dados, Bytes(tabela->dados));
  }
  if (mesmo_nome_ascii(nome, "Workbook") || mesmo_nome_ascii(nome, "Book"))
    return excel_se_le(f.dados);
  return std::nullopt;
}

}  // namespace

bool propriedades_se_leem(Bytes fluxo) {
  if (ler_le16(fluxo, 0) != ORDEM_BYTES) return false;
  const auto conjuntos = ler_le32(fluxo, 24);
  if (!conjuntos || *conjuntos == 0 || *conjuntos > 2) return false;
  const std::uint64_t minimo = CABECALHO_PROPRIEDADES + POR_CONJUNTO * *conjuntos;
  if (fluxo.size() < minimo) return false;
  for (std::uint32_t i = 0; i < *conjuntos; ++i) {
    const std::uint32_t inicio =
        ler_le32(fluxo, CABECALHO_PROPRIEDADES + 16 + POR_CONJUNTO * i).value();
    if (inicio < minimo || !secao_se_le(fluxo, inicio)) return false;
  }
  return true;
}

void confirmar_pelos_registros(LeituraOle2& leitura, bool mini_incerto, const std::string& obs_mini,
                               const std::vector<bool>& no_mini) {
  // Streams kept in an uncertain mini stream first: the Word document's proof reads its table.
  for (std::size_t i = 0; i < leitura.fluxos.size(); ++i) {
    FluxoOle2& f = leitura.fluxos[i];
    if (!mini_incerto || i >= no_mini.size() || !no_mini[i] || f.estado != EstadoParte::Integro)
      continue;
    if (provado(leitura, f).value_or(false)) continue;
    f.estado = EstadoParte::ComErros;
    f.obs = obs_mini;
  }
  for (FluxoOle2& f : leitura.fluxos) {
    if (f.estado != EstadoParte::ComErros) continue;
    if (provado(leitura, f).value_or(false)) {
      f.estado = EstadoParte::Integro;
      f.obs.clear();
    }
  }
}

}  // namespace tessel::formatos::ole2
