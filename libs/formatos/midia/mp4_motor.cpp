#include "formatos/midia/mp4_motor.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/midia/duracao.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_corte.hpp"
#include "formatos/midia/mp4_danos.hpp"
#include "formatos/midia/mp4_escritor.hpp"
#include "formatos/midia/mp4_fragmentos.hpp"
#include "formatos/midia/mp4_tabelas.hpp"
#include "formatos/midia/mp4_topo.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {

namespace {

using nucleo::traduzir;

// What the walk found where the paths split.
struct Mapa {
  std::vector<CaixaTopo> caixas;
  std::optional<std::size_t> moof;  // first moof
  std::optional<std::size_t> moov;  // first complete moov
  bool moov_cortado = false;        // some moov entry is cut
  std::uint64_t em_mdat = 0;        // in-file bytes of the mdat entries
  bool mdat = false;
};

Mapa mapear(std::vector<CaixaTopo> caixas, std::uint64_t l) {
  Mapa m;
  for (std::size_t i = 0; i < caixas.size(); ++i) {
    const CaixaTopo& c = caixas[i];
    if (c.tipo == fourcc("moof") && !m.moof) m.moof = i;
    if (c.tipo == fourcc("moov")) {
      if (c.completa(l) && !m.moov) m.moov = i;
      if (!c.completa(l)) m.moov_cortado = true;
    }
    if (c.tipo == fourcc("mdat")) {
      m.mdat = true;
      m.em_mdat = somar_saturado(m.em_mdat, std::min(l, c.fim) - c.pos);
    }
  }
  m.caixas = std::move(caixas);
  return m;
}

Parte parte(std::string nome, EstadoParte estado, std::uint64_t recuperado,
            std::string observacao = {}) {
  return Parte{std::move(nome), estado, std::nullopt, recuperado, std::move(observacao)};
}

Bytes caixa_inteira(Bytes dados, const CaixaTopo& c) {
  return dados.subspan(static_cast<std::size_t>(c.pos), static_cast<std::size_t>(c.fim - c.pos));
}

// The track_ID in a track's header, or 0.
std::uint32_t id_trilha(const Caixa& trak) {
  const Caixa* tkhd = primeira(trak, fourcc("tkhd"));
  if (tkhd == nullptr || tkhd->conteiner || tkhd->dados.empty()) return 0;
  return ler_be32(tkhd->dados, tkhd->dados[0] == 1 ? 20 : 12).value_or(0);
}

// The duration a media header declares, in its own timescale units (0 when it cannot be read).
std::uint64_t duracao_mdhd(const Caixa* mdhd) {
  if (mdhd == nullptr || mdhd->conteiner || mdhd->dados.empty()) return 0;
  const Bytes p = mdhd->dados;
  if (p[0] == 1) return ler_be64(p, 24).value_or(0);
  return ler_be32(p, 16).value_or(0);
}

// The damage the samples of the fragments show, said track by track; true when there was any.
bool anotar_danos_fragmentos(const std::map<std::uint32_t, std::uint64_t>& ruins,
                             const std::vector<Caixa>& indice, Diagnostico& d, Diario& diario) {
  for (const auto& [trilha, n] : ruins) {
    std::string nome = traduzir("mp4-trilha-dados");
    for (const Caixa& trak : indice) {
      if (trak.tipo == fourcc("trak") && id_trilha(trak) == trilha)
        nome = traduzir(tipo_trilha(trak));
    }
    anotar_problema(d, diario, traduzir("mp4-amostras-danificadas", {{"nome", nome}, {"n", n}}));
  }
  return !ruins.empty();
}

// A fragmented file, copied fragment by fragment; the index written once, as it was read. A last
// fragment cut by the end of the file keeps the samples that lie whole in it.
void caminho_fragmentado(Bytes dados, const Mapa& m, const std::vector<Caixa>& indice,
                         std::size_t problemas, ResultadoMotor& r, Diario& diario,
                         std::vector<mp4::TrilhaDeclarada>* declaradas) {
  const std::uint64_t l = dados.size();
  Diagnostico& d = r.diagnostico;
  Saida& saida = r.saida;
  std::uint64_t fragmentos = 0;
  bool cortado = false;
  std::optional<Parte> aparado;
  std::map<std::uint32_t, std::uint64_t> ruins;  // damaged samples by track_ID
  // Every sample is read once; runs that overlap cannot make it read the file more than twice.
  std::uint64_t orcamento = somar_saturado(l, l);
  for (std::size_t i = 0; i < m.caixas.size(); ++i) {
    const CaixaTopo& c = m.caixas[i];
    if (c.tipo == fourcc("moov")) {
      if (i != *m.moov) continue;
      std::vector<std::uint8_t> bytes;
      gravar_caixa(Caixa{fourcc("moov"), true, {}, indice}, bytes);
      saida.anexar(std::move(bytes));
    } else if (c.tipo == fourcc("moof")) {
      const bool com_mdat = i + 1 < m.caixas.size() && m.caixas[i + 1].tipo == fourcc("mdat");
      const bool inteiro = com_mdat && c.completa(l) && m.caixas[i + 1].completa(l);
      if (!inteiro) {
        cortado = true;
        if (com_mdat && c.completa(l)) {
          const CaixaTopo& mdat = m.caixas[i + 1];
          if (auto a = mp4::aparar_fragmento(dados, c, mdat, indice, saida.tamanho())) {
            for (const auto& dano : a->danos) ruins[dano.trilha] += dano.ruins;
            const std::uint64_t antes = saida.tamanho();
            saida.anexar(std::move(a->cabeca));
            saida.anexar_trecho(a->dados);
            anotar_problema(
                d, diario,
                traduzir("mp4-fragmento-aparado", {{"boas", a->mantidas}, {"total", a->listadas}}));
            aparado = Parte{traduzir("mp4-parte-ultimo"), EstadoParte::Parcial, mdat.fim - c.pos,
                            saida.tamanho() - antes, traduzir("mp4-obs-cortado")};
          }
        }
        break;
      }
      const CaixaTopo& mdat = m.caixas[i + 1];
      for (const auto& dano : mp4::danos_do_fragmento(dados, c, mdat, indice, orcamento))
        ruins[dano.trilha] += dano.ruins;
      // The fragment's data offsets may be absolute (base_data_offset): when they point at its data
      // where the fragment lies now and the fragment moves, they move with it. Offsets that point
      // elsewhere (bytes were inserted before the fragment) are left as written.
      const std::int64_t desvio =
          static_cast<std::int64_t>(saida.tamanho()) - static_cast<std::int64_t>(c.pos);
      const auto apontados = mp4::dados_apontados(caixa_inteira(dados, c));
      const bool mover = desvio != 0 && apontados && *apontados >= mdat.pos + mdat.cabecalho &&
                         *apontados < mdat.fim;
      if (!mover) {
        saida.anexar_trecho(dados.subspan(static_cast<std::size_t>(c.pos),
                                          static_cast<std::size_t>(mdat.fim - c.pos)));
      } else {
        saida.anexar(mp4::moof_deslocado(caixa_inteira(dados, c), desvio));
        saida.anexar_trecho(dados.subspan(static_cast<std::size_t>(c.fim),
                                          static_cast<std::size_t>(mdat.fim - c.fim)));
      }
      ++fragmentos;
      ++i;
    } else if (c.completa(l) && c.tipo != fourcc("mfra") && c.tipo != fourcc("free") &&
               c.tipo != fourcc("skip")) {
      saida.anexar_trecho(caixa_inteira(dados, c));
    }
  }
  const bool danificados = anotar_danos_fragmentos(ruins, indice, d, diario);
  const std::uint64_t inteiros = saida.tamanho() - (aparado ? aparado->recuperado : 0);
  d.partes.push_back(parte(traduzir("mp4-parte-fragmentos", {{"n", fragmentos}}),
                           danificados ? EstadoParte::ComErros : EstadoParte::Integro, inteiros));
  if (aparado) {
    d.partes.push_back(std::move(*aparado));
  } else if (cortado) {
    anotar_problema(d, diario, traduzir("mp4-fragmento-cortado"));
    d.partes.push_back(
        parte(traduzir("mp4-parte-ultimo"), EstadoParte::Perdido, 0, traduzir("mp4-obs-cortado")));
  }
  if (cortado && declaradas != nullptr)
    declaradas->push_back(mp4::TrilhaDeclarada{0, 0, 0, 0, true});
  // The cut fragment, kept in part, is one of those saved.
  const std::uint64_t salvos = fragmentos + (aparado ? 1 : 0);
  d.bytes_esperados = l;
  d.bytes_recuperados = saida.tamanho();
  if (!cortado && !danificados && problemas == 0) {
    concluir(d, diario, Veredito::Saudavel,
             traduzir("mp4-concl-frag-saudavel", {{"n", fragmentos}}));
  } else if (salvos > 0) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp4-concl-frag-parcial", {{"n", salvos}}));
  } else {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("mp4-concl-frag-nada"));
  }
}

// Where the chunk offsets count from. Bytes put before a file (a saved reply's header, what a
// recovery tool left) move every box but not the offsets, which still count from the first box:
// that start is taken when more chunks then land in media data than when counting from byte 0.
std::uint64_t origem_dos_offsets(const Caixa& moov, const std::vector<CaixaTopo>& caixas,
                                 std::uint64_t l) {
  const std::uint64_t j = caixas.empty() ? 0 : caixas.front().pos;
  if (j == 0) return 0;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> payloads;  // in file order
  for (const auto& c : caixas) {
    if (c.tipo == fourcc("mdat")) payloads.emplace_back(c.pos + c.cabecalho, std::min(l, c.fim));
  }
  const auto em_dados = [&](std::uint64_t v) {
    auto it = std::upper_bound(payloads.begin(), payloads.end(), v,
                               [](std::uint64_t x, const auto& p) { return x < p.first; });
    return it != payloads.begin() && v < std::prev(it)->second;
  };
  std::uint64_t de_zero = 0, do_inicio = 0;
  for (const auto& trak : moov.filhas) {
    const Caixa* stbl = trak.tipo == fourcc("trak") ? stbl_da_trilha(trak) : nullptr;
    const auto tabela = stbl ? ler_tabelas_amostras(*stbl) : std::nullopt;
    if (!tabela) continue;
    for (std::uint64_t k = 0; k < tabela->n_pedacos; ++k) {
      const std::uint64_t v = tabela->offset(k);
      de_zero += em_dados(v);
      do_inicio += v <= UINT64_MAX - j && em_dados(v + j);
    }
  }
  return do_inicio > de_zero ? j : 0;
}

// An ordinary file: every track trimmed to the samples present, then laid out anew.
void caminho_comum(Bytes dados, const Mapa& m, std::vector<Caixa> indice, std::size_t problemas,
                   ResultadoMotor& r, Diario& diario,
                   std::vector<mp4::TrilhaDeclarada>* declaradas) {
  const std::uint64_t l = dados.size();
  Diagnostico& d = r.diagnostico;
  std::uint64_t limite_dados = 0;
  for (const auto& c : m.caixas) {
    if (c.tipo == fourcc("mdat")) limite_dados = std::max(limite_dados, std::min(l, c.fim));
  }
  Caixa moov{fourcc("moov"), true, {}, std::move(indice)};
  const std::uint64_t origem = origem_dos_offsets(moov, m.caixas, l);
  if (origem > 0) {
    anotar_problema(d, diario,
                    traduzir("mp4-offsets-deslocados", {{"tamanho", formatar_tamanho(origem)}}));
  }
  if (declaradas != nullptr && std::any_of(moov.filhas.begin(), moov.filhas.end(),
                                           [](const Caixa& c) { return c.tipo == 0; }))
    declaradas->push_back(mp4::TrilhaDeclarada{0, 0, 0, 0, true});
  const Caixa* mvhd = primeira(moov, fourcc("mvhd"));
  const std::uint32_t escala_filme = mvhd ? escala_tempo(*mvhd) : 1000;
  bool cortado = false;
  bool refeitas = false;     // some track's tables were written again
  bool ilegiveis = false;    // some track's tables could not be read and it was copied unchecked
  bool danificadas = false;  // some track's samples are damaged inside
  // Every sample is read once; chunks that overlap cannot make it read the file more than twice.
  std::uint64_t orcamento = somar_saturado(l, l);
  std::uint64_t duracao_max = 0;
  for (auto& trak : moov.filhas) {
    if (trak.tipo != fourcc("trak")) continue;
    const std::string nome = traduzir(tipo_trilha(trak));
    const Caixa* mdia = primeira(trak, fourcc("mdia"));
    const Caixa* mdhd = mdia ? primeira(*mdia, fourcc("mdhd")) : nullptr;
    const std::uint32_t ts = mdhd ? escala_tempo(*mdhd) : 1;
    const Caixa* stbl = stbl_da_trilha(trak);
    const auto lida = stbl ? ler_tabelas_amostras(*stbl) : std::nullopt;
    // A count past what its table holds is the count's fault: the entries present are the
    // table (no run of empty chunks is read past them). A chunk map that still places more or
    // fewer samples than the sizes list, or another number of chunks than the offsets, does not
    // tell where each sample lies: that track is copied as it stands, like one with no tables.
    std::optional<TabelaAmostras> tabela = lida;
    const bool excede = lida && contagens_excedem(*stbl, *lida);
    if (excede) tabela->corrida_vazia_no_fim = false;
    if (lida && !mapa_coerente(*tabela)) {
      anotar_problema(d, diario, traduzir("mp4-tabelas-desencontradas", {{"nome", nome}}));
      tabela.reset();
    }
    // What the track declares: its listed samples' time, or its media header's when its tables
    // list none (they were lost).
    const auto declarar = [&](double listados, double mantidos) {
      const double do_cabecalho = static_cast<double>(duracao_mdhd(mdhd)) / ts;
      if (declaradas != nullptr)
        declaradas->push_back(mp4::TrilhaDeclarada{
            id_trilha(trak), d.partes.size(), listados > 0 ? listados : do_cabecalho, mantidos});
    };
    if (!tabela) {
      declarar(0, 0);
      d.partes.push_back(
          parte(nome, EstadoParte::NaoConferido, 0, traduzir("mp4-obs-tabela-ilegivel")));
      ilegiveis = true;
      continue;
    }
    if (excede) {
      anotar_problema(d, diario, traduzir("mp4-tabelas-incoerentes", {{"nome", nome}}));
      refeitas = true;
    }
    // A sample that a damaged size or chunk offset puts past the data does not end the track:
    // players skip it and play on, and so does the copy, which keeps its entries as they are. It
    // is a damaged sample, and the bytes it claims are not counted as saved.
    const AlcanceTrilha alcance = amostras_alcancaveis(*tabela, limite_dados - origem);
    const CorteTrilha& corte = alcance.corte;
    const std::uint64_t n = tabela->n_amostras;
    const std::uint64_t mantidas = corte.amostras;
    const std::uint64_t total = duracao_amostras(*stbl, n);
    const std::uint64_t tempo_mantido = duracao_amostras(*stbl, mantidas);
    const std::uint64_t bytes = soma_tamanhos(*tabela, mantidas) - alcance.bytes_fora;
    const double total_s = static_cast<double>(total) / ts;
    const double mantido_s = static_cast<double>(tempo_mantido) / ts;
    const std::uint64_t ruins =
        alcance.fora + amostras_danificadas(trak, *tabela, mantidas,
                                            dados.first(static_cast<std::size_t>(limite_dados)),
                                            origem, orcamento);
    if (ruins > 0) {
      anotar_problema(d, diario,
                      traduzir("mp4-amostras-danificadas", {{"nome", nome}, {"n", ruins}}));
      danificadas = true;
    }
    declarar(total_s, mantido_s);
    if (mantidas < n) {
      d.partes.push_back(parte(
          traduzir("mp4-parte-trilha", {{"nome", nome}, {"fim", texto_duracao(mantido_s)}}),
          EstadoParte::Parcial, bytes,
          traduzir(
              "mp4-obs-quadros-faltam",
              {{"boas", mantidas}, {"total", n}, {"tempo", texto_duracao(total_s - mantido_s)}})));
      aparar_trilha(trak, corte, *tabela, tempo_mantido, escala_filme, ts);
      cortado = true;
    } else if (ruins > 0) {
      d.partes.push_back(
          parte(traduzir("mp4-parte-trilha", {{"nome", nome}, {"fim", texto_duracao(total_s)}}),
                EstadoParte::ComErros, bytes,
                traduzir("mp4-obs-danificadas", {{"ruins", ruins}, {"total", n}})));
      if (excede) aparar_trilha(trak, corte, *tabela, tempo_mantido, escala_filme, ts);
    } else {
      d.partes.push_back(
          parte(traduzir("mp4-parte-trilha", {{"nome", nome}, {"fim", texto_duracao(total_s)}}),
                EstadoParte::Integro, bytes, traduzir("obs-quadros", {{"n", n}})));
      if (excede) aparar_trilha(trak, corte, *tabela, tempo_mantido, escala_filme, ts);
    }
    duracao_max = std::max(duracao_max, duracao_no_filme(tempo_mantido, escala_filme, ts));
  }
  if (cortado) {
    anotar_problema(d, diario, traduzir("mp4-cortado"));
    regravar_duracao_filme(moov, duracao_max);
  }
  r.saida = escrever_mp4(m.caixas, dados, moov, *m.moov, limite_dados, origem);
  d.bytes_esperados = l;
  d.bytes_recuperados = r.saida.tamanho();
  const std::string tempo =
      texto_duracao(static_cast<double>(duracao_max) / static_cast<double>(escala_filme));
  if (cortado) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp4-concl-parcial", {{"tempo", tempo}}));
  } else if (danificadas) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp4-concl-danificado", {{"tempo", tempo}}));
  } else if (ilegiveis) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp4-concl-parcial-trilha", {{"tempo", tempo}}));
  } else if (problemas > 0 || refeitas) {
    concluir(d, diario, Veredito::Reparavel, traduzir("mp4-concl-reparavel", {{"tempo", tempo}}));
  } else {
    concluir(d, diario, Veredito::Saudavel, traduzir("mp4-concl-saudavel", {{"tempo", tempo}}));
  }
}

// Moves the base offsets of the track fragment headers inside [a, b) of a moof copy.
void deslocar_bases(std::vector<std::uint8_t>& moof, std::uint64_t a, std::uint64_t b,
                    std::int64_t desvio, bool dentro_de_traf) {
  while (cabe(a, 8, b)) {
    const std::uint64_t tamanho = ler_be32(moof, a).value_or(0);
    const std::uint32_t tipo = ler_be32(moof, a + 4).value_or(0);
    if (tamanho < 8 || !cabe(a, tamanho, b)) return;
    if (!dentro_de_traf && tipo == fourcc("traf")) {
      deslocar_bases(moof, a + 8, a + tamanho, desvio, true);
    } else if (dentro_de_traf && tipo == fourcc("tfhd") && tamanho >= 24) {
      const std::uint32_t flags = ler_be32(moof, a + 8).value_or(0) & 0xFFFFFF;
      if (flags & 0x000001) {  // base-data-offset-present
        const std::uint64_t base = ler_be64(moof, a + 16).value_or(0);
        gravar_be64_em(moof, static_cast<std::size_t>(a + 16),
                       base + static_cast<std::uint64_t>(desvio));
      }
    }
    a += tamanho;
  }
}

// The first box of `tipo` in [a, b) of `d`: the start of its payload and its end.
std::optional<std::pair<std::uint64_t, std::uint64_t>> achar(Bytes d, std::uint64_t a,
                                                             std::uint64_t b, std::uint32_t tipo) {
  while (cabe(a, 8, b)) {
    const std::uint64_t tamanho = ler_be32(d, a).value_or(0);
    if (tamanho < 8 || !cabe(a, tamanho, b)) return std::nullopt;
    if (ler_be32(d, a + 4) == tipo) return std::pair{a + 8, a + tamanho};
    a += tamanho;
  }
  return std::nullopt;
}

}  // namespace

namespace mp4 {

std::optional<std::uint64_t> dados_apontados(Bytes moof) {
  const auto traf = achar(moof, 8, moof.size(), fourcc("traf"));
  if (!traf) return std::nullopt;
  const auto tfhd = achar(moof, traf->first, traf->second, fourcc("tfhd"));
  if (!tfhd) return std::nullopt;
  const std::uint32_t flags = ler_be32(moof, tfhd->first).value_or(0) & 0xFFFFFF;
  const auto base = ler_be64(moof, tfhd->first + 8);
  if (!(flags & 0x000001) || !base) return std::nullopt;
  const auto trun = achar(moof, traf->first, traf->second, fourcc("trun"));
  if (!trun) return base;
  const std::uint32_t flags_run = ler_be32(moof, trun->first).value_or(0) & 0xFFFFFF;
  const auto deslocamento = ler_be32(moof, trun->first + 8);
  if (!(flags_run & 0x000001) || !deslocamento) return base;
  return *base + static_cast<std::uint64_t>(
                     static_cast<std::int64_t>(static_cast<std::int32_t>(*deslocamento)));
}

std::vector<std::uint8_t> moof_deslocado(Bytes moof, std::int64_t desvio) {
  std::vector<std::uint8_t> copia(moof.begin(), moof.end());
  deslocar_bases(copia, 8, copia.size(), desvio, false);
  return copia;
}

}  // namespace mp4

ResultadoMotor motor_mp4(Bytes dados, Diario& diario) { return motor_mp4(dados, diario, nullptr); }

ResultadoMotor motor_mp4(Bytes dados, Diario& diario, std::vector<mp4::TrilhaDeclarada>* trilhas) {
  const std::uint64_t l = dados.size();
  ResultadoMotor r{novo_diagnostico("mp4", l), {}};
  Diagnostico& d = r.diagnostico;
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("mp4-examinando", {{"tamanho", formatar_tamanho(l)}}));
  const Mapa m = mapear(varrer_caixas(dados, d, diario), l);
  const std::size_t problemas = d.achados.size();

  if (!m.mdat && !m.moof) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("mp4-sem-mdat"));
    return r;
  }
  if (!m.moov) {
    anotar_problema(d, diario, traduzir(m.moov_cortado ? "mp4-moov-cortado" : "mp4-moov-sumiu"));
    d.partes.push_back(parte(traduzir("mp4-parte-dados"), EstadoParte::NaoConferido, m.em_mdat,
                             traduzir("mp4-obs-sem-indice")));
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("mp4-concl-sem-indice"));
    return r;
  }
  const CaixaTopo& moov = m.caixas[*m.moov];
  auto indice =
      ler_caixas(dados.subspan(static_cast<std::size_t>(moov.pos + moov.cabecalho),
                               static_cast<std::size_t>(moov.fim - moov.pos - moov.cabecalho)));
  if (!indice) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("mp4-moov-ilegivel"));
    return r;
  }
  if (m.moof) {
    caminho_fragmentado(dados, m, *indice, problemas, r, diario, trilhas);
  } else {
    caminho_comum(dados, m, std::move(*indice), problemas, r, diario, trilhas);
  }
  return r;
}

}  // namespace tessel::formatos::midia
