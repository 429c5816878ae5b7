// The MP3 engine's diagnosis: tags at the end set aside, the ID3v2 tag checked, the runs of
// frames collected, damaged stretches skipped, the duration header corrected, the verdict.
#include "formatos/midia/mp3.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatos/diagnostico.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/duracao.hpp"
#include "formatos/midia/quadro_mp3.hpp"
#include "formatos/midia/xing.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using nucleo::traduzir;

constexpr std::uint64_t TAMANHO_ID3V1 = 128;
constexpr std::uint64_t TAMANHO_APE = 32;  // its footer, and its header when there is one
constexpr std::uint64_t CABECALHO_ID3V2 = 10;
constexpr std::uint8_t FLAG_RODAPE_ID3V2 = 0x10;
constexpr std::uint64_t ZEROS_APOS_ETIQUETA = 65536;
// A damaged stretch shorter than this at the end of the sound is a file cut inside a frame.
constexpr std::uint64_t MENOR_ESTRAGO_FINAL = 2048;
// More than any frame's length (layer 2 at 384 kbit/s and 32 kHz: 1,729 bytes).
constexpr std::uint64_t MAIOR_QUADRO = 2048;

struct Estado {
  std::uint64_t fim = 0;       // E: where the region that may hold sound ends
  std::uint64_t etiqueta = 0;  // T: the ID3v2 tag kept
  bool limpo = true;
  QuadroMp3 referencia;
  std::vector<TrechoMp3> trechos;
  std::uint64_t pulados = 0;
  std::uint64_t preenchimento = 0;  // zeros after the last frame: padding, not sound
  std::uint64_t salvos = 0;         // bytes of frames kept from damaged stretches
  bool cortado = false;
};

bool zerados(Bytes bytes, std::uint64_t de, std::uint64_t ate) {
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(de),
                     bytes.begin() + static_cast<std::ptrdiff_t>(ate),
                     [](std::uint8_t b) { return b == 0; });
}

// The tags at the end (an APEv2 block, then an ID3v1 copy): where the sound region ends.
std::uint64_t fim_sem_cauda(Bytes bytes) {
  std::uint64_t fim = bytes.size();
  if (fim >= TAMANHO_ID3V1 && comeca_com(bytes, fim - TAMANHO_ID3V1, bytes_de_texto("TAG")))
    fim -= TAMANHO_ID3V1;
  if (fim >= TAMANHO_APE && comeca_com(bytes, fim - TAMANHO_APE, bytes_de_texto("APETAGEX"))) {
    const std::uint64_t s = *ler_le32(bytes, fim - 20);  // items and footer, not the header
    if (s < fim) {
      const std::uint64_t itens = fim - s;
      const bool com_cabecalho = itens >= TAMANHO_APE &&
                                 comeca_com(bytes, itens - TAMANHO_APE, bytes_de_texto("APETAGEX"));
      fim = com_cabecalho ? itens - TAMANHO_APE : itens;
    }
  }
  return fim;
}

// The first position from `desde` that is confirmed real sound, and its frame.
std::optional<std::pair<std::uint64_t, QuadroMp3>> primeiro_quadro(Bytes bytes, std::uint64_t desde,
                                                                   std::uint64_t fim) {
  for (std::uint64_t p = desde; p < fim; ++p) {
    if (bytes[p] != 0xFF) continue;
    if (const auto q = confirmar_quadro_mp3(bytes, p, fim)) return std::pair{p, *q};
  }
  return std::nullopt;
}

// The length of the ID3v2 tag at the start as its header gives it, or nothing without one.
std::optional<std::uint64_t> id3v2_declarada(Bytes bytes) {
  if (bytes.size() < 11 || !comeca_com(bytes, 0, bytes_de_texto("ID3"))) return std::nullopt;
  std::uint64_t tamanho = 0;
  for (std::uint64_t i = 6; i < 10; ++i) tamanho = (tamanho << 7) | (bytes[i] & 0x7F);
  std::uint64_t etiqueta = tamanho + CABECALHO_ID3V2;
  if (bytes[5] & FLAG_RODAPE_ID3V2) etiqueta += CABECALHO_ID3V2;
  return etiqueta;
}

// The ID3v2 tag at the start: kept when real sound follows it (after at most 64 KiB of zeros);
// gives where the frame search starts.
std::uint64_t ler_id3v2(Bytes bytes, Estado& e, Diagnostico& d, Diario& diario) {
  const auto declarada = id3v2_declarada(bytes);
  if (!declarada) return 0;
  const std::uint64_t etiqueta = *declarada;
  if (etiqueta == e.fim) return etiqueta;  // a whole tag and nothing after it: no sound to find
  if (etiqueta < e.fim) {
    std::uint64_t q = etiqueta;
    while (q < e.fim && bytes[q] == 0 && q - etiqueta < ZEROS_APOS_ETIQUETA) ++q;
    if (q < e.fim && confirmar_quadro_mp3(bytes, q, e.fim)) {
      e.etiqueta = etiqueta;
      registrar(diario, Nivel::ok, ETAPA_DIAGNOSTICO,
                traduzir("mp3-etiqueta-ok", {{"tamanho", formatar_tamanho(etiqueta)}}));
      return q;
    }
  }
  anotar_problema(d, diario, traduzir("mp3-etiqueta-ruim"));
  e.limpo = false;
  return CABECALHO_ID3V2;
}

// Frames chained from `p` that all agree with the first: at least `minimo`, or fewer that end
// the region exactly.
bool encadeados(Bytes bytes, std::uint64_t p, std::uint64_t fim, int minimo) {
  const auto primeiro = cabecalho_quadro_mp3(bytes, p);
  if (!primeiro) return false;
  for (int n = 0; n < minimo; ++n) {
    const auto h = cabecalho_quadro_mp3(bytes, p);
    if (!h || !concordam(*h, *primeiro) || p + h->tamanho > fim) return false;
    p += h->tamanho;
    if (p == fim) return true;
  }
  return true;
}

// Past damage, the sound may go on in its kind or in another (the damage hid where a second
// recording starts): the next confirmed frame of the current kind, or of another kind when a
// longer chain bears it out, since a chance header in damaged bytes agrees with nothing.
constexpr int CADEIA_OUTRA_ESPECIE = 4;
std::optional<std::pair<std::uint64_t, QuadroMp3>> ressincronizar(Bytes bytes, std::uint64_t x,
                                                                  const QuadroMp3& atual,
                                                                  const Estado& e) {
  for (std::uint64_t c = x + 1; c < e.fim && c + 4 <= bytes.size(); ++c) {
    if (bytes[c] != 0xFF) continue;
    const auto h = cabecalho_quadro_mp3(bytes, c);
    if (!h) continue;
    if (concordam(*h, atual) ? confirmar_quadro_mp3(bytes, c, e.fim).has_value()
                             : encadeados(bytes, c, e.fim, CADEIA_OUTRA_ESPECIE))
      return std::pair{c, *h};
  }
  return std::nullopt;
}

// The frames of a damaged stretch [de, ate) as a player finds them: a header of a kind the sound
// has there (the one before the stretch, or the one after it) starts a frame of the length it
// gives; any other byte is passed over. Such frames are kept as damaged (what a player gets from
// the damaged file, the copy keeps); gives the bytes kept.
std::uint64_t salvar_quadros(Bytes bytes, std::uint64_t de, std::uint64_t ate,
                             const QuadroMp3& antes, const QuadroMp3& depois, Estado& e) {
  std::uint64_t salvos = 0;
  for (std::uint64_t y = de; y < ate;) {
    const auto h = bytes[y] == 0xFF ? cabecalho_quadro_mp3(bytes, y) : std::nullopt;
    if (!h || !(concordam(*h, antes) || concordam(*h, depois)) || y + h->tamanho > ate) {
      ++y;
      continue;
    }
    TrechoMp3* ultimo = e.trechos.empty() ? nullptr : &e.trechos.back();
    if (ultimo != nullptr && ultimo->danificado && ultimo->fim == y && ultimo->taxa == h->taxa) {
      ultimo->fim += h->tamanho;
      ultimo->amostras += h->amostras;
      ++ultimo->quadros;
    } else {
      e.trechos.push_back(TrechoMp3{y, y + h->tamanho, h->amostras, 1, h->taxa, true});
    }
    salvos += h->tamanho;
    y += h->tamanho;
  }
  e.salvos += salvos;
  return salvos;
}

// The runs of agreeing frames from the first frame to the end of the region. A confirmed frame of
// another kind right where the last one ends starts a new run with no damage between.
void percorrer_quadros(Bytes bytes, std::uint64_t p, Estado& e) {
  QuadroMp3 atual = e.referencia;
  TrechoMp3 trecho{p, p, 0, 0, atual.taxa};
  const auto fechar = [&](std::uint64_t fim) {
    trecho.fim = fim;
    if (trecho.quadros > 0) e.trechos.push_back(trecho);
  };
  std::uint64_t x = p;
  for (;;) {
    const auto h = cabecalho_quadro_mp3(bytes, x);
    bool segue = h && concordam(*h, atual);
    if (h && !segue && confirmar_quadro_mp3(bytes, x, e.fim)) {
      fechar(x);
      atual = *h;
      trecho = TrechoMp3{x, x, 0, 0, atual.taxa};
      segue = true;
    }
    if (segue) {
      if (x + h->tamanho <= e.fim) {
        ++trecho.quadros;
        trecho.amostras += h->amostras;
        x += h->tamanho;
        if (x == e.fim) return fechar(x);
        continue;
      }
      if (e.fim - x < MENOR_ESTRAGO_FINAL) {  // the last frame runs past the end: cut there
        e.cortado = true;
        return fechar(x);
      }
    }
    fechar(x);
    // Nothing but zeros after the last frame: padding (a disk's cluster, a copy made to a round
    // size), not sound that was lost.
    if (zerados(bytes, x, e.fim)) {
      e.preenchimento = e.fim - x;
      return;
    }
    const auto c = ressincronizar(bytes, x, atual, e);
    if (!c) {
      const std::uint64_t salvos = salvar_quadros(bytes, x, e.fim, atual, atual, e);
      if (e.fim - x < MENOR_ESTRAGO_FINAL)
        e.cortado = true;
      else
        e.pulados += e.fim - x - salvos;
      return;
    }
    e.pulados += c->first - x - salvar_quadros(bytes, x, c->first, atual, c->second, e);
    atual = c->second;
    trecho = TrechoMp3{c->first, c->first, 0, 0, atual.taxa};
    x = c->first;
  }
}

std::string texto_versao(std::uint8_t versao) {
  return versao == MPEG1 ? "1" : versao == MPEG2 ? "2" : "2.5";
}

// The time of the sound kept: all of it, and of the runs whose frames chained whole.
struct Tempos {
  double total = 0;
  double inteiros = 0;
};

// One part per run, named by where it sits in time, and one for the frames kept from damaged
// stretches; gives the times. Only a run that follows a damaged stretch says where the sound
// jumps.
Tempos partes_dos_trechos(const Estado& e, Diagnostico& d, Diario& diario) {
  Tempos t;
  std::uint64_t danificados = 0, bytes_danificados = 0;
  const TrechoMp3* anterior = nullptr;
  for (const TrechoMp3& trecho : e.trechos) {
    const double duracao = static_cast<double>(trecho.amostras) / trecho.taxa;
    if (trecho.danificado) {
      danificados += trecho.quadros;
      bytes_danificados += trecho.fim - trecho.inicio;
      t.total += duracao;
      anterior = &trecho;
      continue;
    }
    if (anterior != nullptr && (anterior->danificado || trecho.inicio != anterior->fim))
      anotar_problema(d, diario,
                      traduzir("mp3-trecho-estragado", {{"tempo", texto_duracao(t.total)}}));
    const std::string inicio = texto_duracao(t.total);
    t.total += duracao;
    t.inteiros += duracao;
    Parte parte;
    parte.nome =
        traduzir("parte-som-trecho", {{"inicio", inicio}, {"fim", texto_duracao(t.total)}});
    parte.recuperado = trecho.fim - trecho.inicio;
    parte.observacao = traduzir("obs-quadros", {{"n", trecho.quadros}});
    d.partes.push_back(std::move(parte));
    anterior = &trecho;
  }
  if (danificados > 0) {
    Parte parte;
    parte.nome = traduzir("mp3-parte-danificados");
    parte.estado = EstadoParte::ComErros;
    parte.recuperado = bytes_danificados;
    parte.observacao = traduzir("obs-quadros", {{"n", danificados}});
    d.partes.push_back(std::move(parte));
  }
  return t;
}

// The sound in milliseconds. Declared: the time of the frames kept, and of the bytes lost between
// and before them at the frames' mean rate (the sound's own bytes, from its first frame to the
// end of its region, less the padding after it); for a file cut inside a frame, the length its
// Xing or Info header declares, and without one nothing says what the cut took (unknown). Read
// whole: the runs whose frames chained; anything lost or damaged keeps it under the whole.
Medida medir(const Estado& e, const Tempos& tempos, std::uint64_t guardados,
             std::uint64_t esperados, std::uint64_t declarado_xing) {
  const auto ms = [](double s) {
    return s > 0 ? static_cast<std::uint64_t>(std::llround(s * 1000.0)) : 0;
  };
  Medida m{std::nullopt, ms(tempos.inteiros)};
  if (e.cortado && declarado_xing == 0) return m;
  const std::uint64_t bytes = std::max(esperados, declarado_xing);
  const double por_segundo = tempos.total > 0 ? static_cast<double>(guardados) / tempos.total : 0;
  const std::uint64_t perdidos = bytes > guardados ? bytes - guardados : 0;
  const std::uint64_t declarado =
      ms(tempos.total + (por_segundo > 0 ? static_cast<double>(perdidos) / por_segundo : 0));
  m.declarado = declarado;
  if (perdidos == 0 && e.salvos == 0)
    m.lido = declarado;
  else
    m.lido = std::min(m.lido, declarado > 0 ? declarado - 1 : 0);
  return m;
}

// The ID3v2 tag kept, the runs (their first bytes copied, so that the duration header can be
// corrected there), the tags at the end.
Saida montar_saida(Bytes bytes, Estado& e, std::uint64_t total, Diagnostico& d, Diario& diario) {
  Saida saida;
  saida.anexar_trecho(bytes.first(static_cast<std::size_t>(e.etiqueta)));
  std::vector<std::uint8_t> comeco;
  const std::uint64_t copiar = std::min(total, ALCANCE_XING);
  for (const auto& t : e.trechos) {
    const std::uint64_t n = std::min(t.fim - t.inicio, copiar - comeco.size());
    const Bytes pedaco = *trecho_em(bytes, t.inicio, n);
    comeco.insert(comeco.end(), pedaco.begin(), pedaco.end());
    if (comeco.size() == copiar) break;
  }
  if (corrigir_xing(comeco, total, bytes, e.trechos)) {
    anotar_problema(d, diario, traduzir("mp3-duracao-corrigida"));
    e.limpo = false;
  }
  saida.anexar(std::move(comeco));
  std::uint64_t ja = 0;  // bytes of the sound already in the output
  for (const auto& t : e.trechos) {
    const std::uint64_t tamanho = t.fim - t.inicio;
    const std::uint64_t pular = std::min(tamanho, copiar - std::min(copiar, ja));
    saida.anexar_trecho(*trecho_em(bytes, t.inicio + pular, tamanho - pular));
    ja += tamanho;
  }
  saida.anexar_trecho(bytes.subspan(static_cast<std::size_t>(e.fim)));
  return saida;
}

// Why no sound was found: the tags fill the whole file, the frames carry a reserved layer, or
// there is simply no MP3 sound.
const char* por_que_nada(Bytes bytes, std::uint64_t busca, std::uint64_t fim) {
  const auto id3v2 = id3v2_declarada(bytes);
  const bool tem_etiqueta = id3v2 || fim < bytes.size();
  if (tem_etiqueta && (fim == 0 || id3v2 == fim)) return "mp3-concl-so-etiquetas";
  if (quadros_de_camada_reservada(bytes, busca, fim)) return "mp3-concl-camada-reservada";
  return "mp3-nada";
}

}  // namespace

ResultadoMotor motor_mp3(std::span<const std::uint8_t> bytes, Diario& diario) {
  const std::uint64_t n = bytes.size();
  ResultadoMotor r{novo_diagnostico("mp3", n), {}};
  Diagnostico& d = r.diagnostico;
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("mp3-examinando", {{"tamanho", formatar_tamanho(n)}}));

  Estado e;
  e.fim = fim_sem_cauda(bytes);
  const std::uint64_t busca = ler_id3v2(bytes, e, d, diario);
  const auto primeiro = primeiro_quadro(bytes, busca, e.fim);
  if (!primeiro) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir(por_que_nada(bytes, busca, e.fim)));
    return r;
  }
  const auto [p, referencia] = *primeiro;
  e.referencia = referencia;
  // Zeros where the file starts, a frame or more of them, then at most the rest of a frame they
  // cut, stand where sound was (a zeroed sector): lost sound, measured at the first frame's bit
  // rate. Other bytes in front are taken for something put before the music.
  std::uint64_t comeco_zerado = 0;
  if (e.etiqueta == 0 && p > 0 && !comeca_com(bytes, 0, bytes_de_texto("ID3"))) {
    std::uint64_t z = 0;
    while (z < p && bytes[z] == 0) ++z;
    if (z >= referencia.tamanho && p - z < MAIOR_QUADRO) {
      comeco_zerado = p;
      const double por_segundo = static_cast<double>(referencia.tamanho) * referencia.taxa /
                                 std::max<std::uint16_t>(referencia.amostras, 1);
      anotar_problema(d, diario,
                      traduzir("mp3-comeco-zerado",
                               {{"tamanho", formatar_tamanho(p)},
                                {"tempo", texto_duracao(static_cast<double>(p) / por_segundo)}}));
    } else {
      anotar_problema(d, diario, traduzir("mp3-lixo-antes", {{"tamanho", formatar_tamanho(p)}}));
    }
    e.limpo = false;
  }
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("mp3-formato", {{"versao", texto_versao(referencia.versao)},
                                     {"camada", referencia.camada},
                                     {"taxa", referencia.taxa}}));

  percorrer_quadros(bytes, p, e);
  const Tempos tempos = partes_dos_trechos(e, d, diario);
  if (e.preenchimento > 0) {
    anotar_problema(
        d, diario, traduzir("mp3-preenchimento", {{"tamanho", formatar_tamanho(e.preenchimento)}}));
    e.limpo = false;
  }
  if (e.pulados > 0 || comeco_zerado > 0) {
    const std::uint64_t perdido = e.pulados + comeco_zerado;
    registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
              traduzir("mp3-lixo-fora", {{"tamanho", formatar_tamanho(perdido)}}));
    Parte perdidos;
    perdidos.nome = traduzir("mp3-parte-estragados");
    perdidos.tamanho_esperado = perdido;
    perdidos.estado = EstadoParte::Perdido;
    perdidos.observacao = traduzir("mp3-obs-sem-som");
    d.partes.push_back(std::move(perdidos));
    e.limpo = false;
  }
  std::uint64_t total = 0;
  for (const auto& t : e.trechos) total += t.fim - t.inicio;
  std::uint64_t declarado_xing = 0;
  if (e.cortado) {
    anotar_problema(d, diario, traduzir("mp3-cortado"));
    e.limpo = false;
    // What the cut took: the sound's length as the Xing or Info header declares it, less what is
    // here. Without such a header nothing in the file says how long the sound was, and the share
    // saved is unknown rather than guessed.
    // (A count of 0 declares nothing either.)
    declarado_xing =
        e.trechos.empty()
            ? 0
            : bytes_declarados_xing(bytes.subspan(e.trechos.front().inicio)).value_or(0);
    const std::uint64_t declarado = declarado_xing;
    Parte fim;
    fim.nome = traduzir("mp3-parte-fim");
    if (declarado == 0) {
      fim.estado = EstadoParte::Parcial;
      fim.observacao = traduzir("mp3-obs-fim-desconhecido");
      d.partes.push_back(std::move(fim));
    } else if (declarado > total + MAIOR_QUADRO) {
      fim.estado = EstadoParte::Perdido;
      fim.tamanho_esperado = declarado - total;
      fim.observacao = traduzir("mp3-obs-sem-som");
      d.partes.push_back(std::move(fim));
    }
  }

  r.saida = montar_saida(bytes, e, total, d, diario);
  d.bytes_esperados = e.fim - p - e.preenchimento + comeco_zerado;
  d.bytes_recuperados = total;
  d.medida = medir(e, tempos, total, d.bytes_esperados, declarado_xing);

  const nucleo::Argumentos tempo{{"tempo", texto_duracao(tempos.total)}};
  if (e.pulados > 0 || comeco_zerado > 0 || e.salvos > 0) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp3-concl-parcial-trechos", tempo));
  } else if (e.limpo) {
    concluir(d, diario, Veredito::Saudavel, traduzir("mp3-concl-saudavel", tempo));
  } else if (e.cortado) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("mp3-concl-parcial-final", tempo));
  } else {
    concluir(d, diario, Veredito::Reparavel, traduzir("mp3-concl-reparavel", tempo));
  }
  return r;
}

}  // namespace tessel::formatos::midia
