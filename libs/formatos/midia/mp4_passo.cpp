#include "formatos/midia/mp4_passo.hpp"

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
  const Caixa* som = nullptr;
  for (const auto& trak : *indice) {
    if (trak.tipo != fourcc("trak")) continue;
    if (som == nullptr && tipo_trilha(trak) == "mp4-trilha-som") som = &trak;
    const Caixa* stbl = stbl_da_trilha(trak);
    const auto tabela = stbl ? ler_tabelas_amostras(*stbl) : std::nullopt;
    if (!tabela) continue;
    // A track whose own tables disagree cannot be read as they say: none of it counts as read.
    listadas += tabela->n_amostras;
    if (tabelas_coerentes(*stbl, *tabela)) dentro += amostras_no_limite(*tabela, n).amostras;
  }
  if (listadas == 0 && !moof) return falha("val-mp4-sem-quadros");
  if (som != nullptr) {
    Validacao audio = validar_audio(saida, "mp4");
    if (!audio.abriu) return audio;
  }
  if (listadas == 0) return Validacao{true, 1, 1, std::nullopt};
  return Validacao{true, listadas, dentro, std::nullopt};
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
