#include "formatos/midia/mp4_passo.hpp"

#include <algorithm>
#include <cmath>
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

Validacao validar_mp4(const Saida& saida) { return validar_mp4(saida, nullptr); }

Validacao validar_mp4(const Saida& saida, std::vector<LeituraTrilha>* por_trilha) {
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
  Validacao lidas = validar_trilhas(saida, "mp4", ORCAMENTO_VIDEO, por_trilha);
  if (!lidas.abriu) return lidas;
  const std::uint64_t falhas = lidas.arquivos_total - lidas.arquivos_ok;
  if (listadas == 0) {
    if (lidas.arquivos_total == 0) return Validacao{true, 1, 1, std::nullopt};
    return lidas;
  }
  return Validacao{true, listadas, dentro - std::min(dentro, falhas), std::move(lidas.erro)};
}

namespace {

constexpr double MILISSEGUNDOS = 1000.0;

// What the check read of one track, or nothing when it did not open the copy or has no decoder
// for the track.
const LeituraTrilha* leitura(const mp4::TrilhaDeclarada& t, const Validacao& v,
                             const std::vector<LeituraTrilha>& lidas) {
  if (!v.abriu) return nullptr;
  for (const auto& l : lidas)
    if (l.id == t.id && l.decodificada) return &l;
  return nullptr;
}

// What the check verified of one track, in seconds: what it decoded whole (and the picture it read
// past its budget); a track it has no decoder for, the samples the copy holds; a copy it could
// not open, nothing.
double verificado(const mp4::TrilhaDeclarada& t, const Validacao& v,
                  const std::vector<LeituraTrilha>& lidas) {
  if (!v.abriu) return 0;
  if (const LeituraTrilha* l = leitura(t, v, lidas))
    return l->segundos_ok + l->segundos_sem_decodificar;
  return t.mantidos;
}

// Each track's part measured by the check of the copy: the milliseconds it decoded whole over
// those the track's own tables declare. A copy of which nothing could be read saves nothing.
void medir_pelo_conferido(Diagnostico& d, const std::vector<mp4::TrilhaDeclarada>& trilhas,
                          const Validacao& v, const std::vector<LeituraTrilha>& lidas,
                          Diario& diario) {
  std::uint64_t esperado = 0, lido = 0;
  // The film plays whole only where every track does: its measure is its track that kept the
  // smallest share of what it declares.
  std::optional<Medida> menor;
  const auto comparar = [&menor](std::uint64_t declarado, std::uint64_t conferido) {
    if (!menor || static_cast<double>(conferido) * static_cast<double>(*menor->declarado) <
                      static_cast<double>(menor->lido) * static_cast<double>(declarado))
      menor = Medida{declarado, conferido};
  };
  bool desconhecido = false;
  for (const auto& t : trilhas) {
    desconhecido = desconhecido || t.desconhecido;
    if (t.desconhecido || t.parte >= d.partes.size()) continue;
    Parte& p = d.partes[t.parte];
    const auto ms = [](double s) {
      return s > 0 ? static_cast<std::uint64_t>(std::llround(s * MILISSEGUNDOS)) : 0;
    };
    const std::uint64_t declarado = ms(t.declarados);
    if (declarado == 0) {
      // A track that declares no time (a single still, or tables and header both lost) weighs
      // one unit: whole when the check decoded something of it, lost otherwise.
      const LeituraTrilha* l = leitura(t, v, lidas);
      const bool lida = l != nullptr ? l->pacotes_ok > 0 : v.abriu && t.mantidos > 0;
      p.tamanho_esperado = 1;
      p.recuperado = lida ? 1 : 0;
      if (!lida) p.estado = EstadoParte::Perdido;
      esperado += 1;
      lido += p.recuperado;
      comparar(1, p.recuperado);
      continue;
    }
    const std::uint64_t conferido = std::min(declarado, ms(verificado(t, v, lidas)));
    p.tamanho_esperado = declarado;
    p.recuperado = conferido;
    if (conferido == 0) {
      p.estado = EstadoParte::Perdido;
    } else if (conferido < declarado && p.estado == EstadoParte::Integro) {
      p.estado = EstadoParte::ComErros;
    }
    esperado += declarado;
    lido += conferido;
    comparar(declarado, conferido);
  }
  if (menor) d.medida = menor;
  // What the film declared is not known: so is the share.
  if (desconhecido) d.medida = Medida{std::nullopt, menor ? menor->lido : 0};
  if (esperado > 0 && lido == 0 && d.veredito != Veredito::Irrecuperavel) {
    concluir(d, diario, Veredito::Irrecuperavel, nucleo::traduzir("mp4-concl-nada-lido"));
  } else {
    d.contagem = contar_partes(d.partes);  // the states the measure changed
  }
}

}  // namespace

Exame examinar_mp4(Bytes dados, Diario& diario) {
  std::vector<mp4::TrilhaDeclarada> trilhas;
  Exame exame{motor_mp4(dados, diario, &trilhas), std::nullopt};
  ResultadoMotor& r = exame.resultado;
  if (r.saida.vazia() || r.diagnostico.veredito == Veredito::Irrecuperavel) return exame;
  std::vector<LeituraTrilha> lidas;
  exame.validacao = validar_mp4(r.saida, &lidas);
  medir_pelo_conferido(r.diagnostico, trilhas, *exame.validacao, lidas, diario);
  // A copy no reader opens holds nothing proven, whatever its fragments held.
  if (!exame.validacao->abriu && !(r.diagnostico.medida && r.diagnostico.medida->declarado))
    r.diagnostico.medida = Medida{1, 0};
  acatar_validacao(r.diagnostico, *exame.validacao, diario);
  return exame;
}

namespace {

// The check's journal line in the frames it decoded, not in "parts"; a copy it read as one whole
// (a fragmented file whose samples lie in its fragments) or could not open, as any check says it.
void anotar_quadros(const Validacao& v, Diario& diario) {
  if (!v.abriu || v.arquivos_total <= 1) return anotar_validacao(v, diario);
  if (!v.erro && v.arquivos_ok == v.arquivos_total) {
    registrar(diario, Nivel::ok, ETAPA_VALIDACAO,
              nucleo::traduzir("mp4-validacao-ok", {{"n", v.arquivos_ok}}));
    return;
  }
  registrar(diario, Nivel::aviso, ETAPA_VALIDACAO,
            nucleo::traduzir("mp4-validacao-parcial",
                             {{"ok", v.arquivos_ok}, {"total", v.arquivos_total}}));
}

}  // namespace

std::expected<ResultadoPasso, ErroPasso> passo_mp4(Bytes dados, const std::filesystem::path& saida,
                                                   Diario& diario) {
  Exame exame = examinar_mp4(dados, diario);
  const std::optional<Validacao> v = exame.validacao;
  return gravar_exame(std::move(exame), saida, diario, [&v](Diario& d) {
    if (v) anotar_quadros(*v, d);
  });
}

FuncoesMotor funcoes_mp4() {
  FuncoesMotor f;
  f.diagnosticar = [](Bytes bytes, std::string_view, Diario& diario) {
    return examinar_mp4(bytes, diario).resultado.diagnostico;
  };
  f.reparar = [](Bytes bytes, std::string_view, const std::filesystem::path& saida,
                 Diario& diario) { return passo_mp4(bytes, saida, diario); };
  return f;
}

}  // namespace tessel::formatos::midia
