#include "formatos/midia/mp4_passo.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_fonte.hpp"
#include "formatos/midia/mp4_lista.hpp"
#include "formatos/midia/mp4_motor.hpp"
#include "formatos/midia/mp4_tabelas.hpp"
#include "formatos/midia/mp4_topo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {

namespace {

// The picture data decoded by the check: a few minutes of an ordinary film, so that a film of
// many gigabytes is checked in a bounded time (its sound is decoded whole).
constexpr std::uint64_t ORCAMENTO_VIDEO = std::uint64_t{64} << 20;

Validacao falha(std::string_view id) { return Validacao{false, 0, 0, nucleo::traduzir(id)}; }

}  // namespace

Validacao validar_mp4(const Saida& saida) {
  const mp4::FonteMp4 f(saida);
  const std::uint64_t n = f.tamanho();
  Diagnostico rascunho;
  Diario diario_rascunho;
  const std::vector<CaixaTopo> caixas = mp4::varrer_fonte(f, rascunho, diario_rascunho);
  const CaixaTopo* moov = nullptr;
  bool moof = false;
  for (const auto& c : caixas) {
    if (c.tipo == fourcc("moov") && c.completa(n) && moov == nullptr) moov = &c;
    moof = moof || c.tipo == fourcc("moof");
  }
  if (moov == nullptr) return falha("val-mp4-sem-moov");
  const auto indice = mp4::ler_lista(f, moov->pos + moov->cabecalho, moov->fim);
  if (!indice) return falha("val-mp4-moov-ilegivel");

  std::uint64_t listadas = 0, dentro = 0;
  for (const auto& trak : *indice) {
    if (trak.tipo != fourcc("trak")) continue;
    const Caixa* stbl = stbl_da_trilha(trak);
    const auto tabela = stbl ? ler_tabelas_amostras(*stbl) : std::nullopt;
    if (!tabela) continue;
    // A track whose own tables disagree cannot be read as they say: none of it counts as read.
    listadas += tabela->n_amostras;
    // Samples a damaged entry puts past the file are skipped, and those after them still read.
    if (tabelas_coerentes(*stbl, *tabela)) {
      const AlcanceTrilha alcance = amostras_alcancaveis(*tabela, n);
      dentro += alcance.corte.amostras - alcance.fora;
    }
  }
  if (listadas == 0 && !moof) return falha("val-mp4-sem-quadros");
  // Samples that lie in the file are read only when they decode: zeroed or flipped media data
  // sits where the tables say and is still not sound or picture.
  Validacao lidas = validar_trilhas(saida, "mp4", ORCAMENTO_VIDEO);
  if (!lidas.abriu) return lidas;
  const std::uint64_t falhas = lidas.arquivos_total - lidas.arquivos_ok;
  if (listadas == 0) {
    if (lidas.arquivos_total == 0) return Validacao{true, 1, 1, std::nullopt};
    return lidas;
  }
  return Validacao{true, listadas, dentro - std::min(dentro, falhas), std::move(lidas.erro)};
}

std::expected<ResultadoPasso, ErroPasso> passo_mp4(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario) {
  return passo_comum(dados, motor_mp4, validar_mp4, saida, diario);
}

FuncoesMotor funcoes_mp4() {
  FuncoesMotor f;
  f.diagnosticar = [](Bytes bytes, std::string_view, Diario& diario) {
    return motor_mp4(bytes, diario).diagnostico;
  };
  f.reparar = [](Bytes bytes, std::string_view, const std::filesystem::path& saida,
                 Diario& diario) { return passo_mp4(bytes, saida, diario); };
  return f;
}

}  // namespace tessel::formatos::midia
