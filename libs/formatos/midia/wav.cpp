// The WAV engine's diagnosis: header, chunk walk, format, sound data, verdict.
#include "formatos/midia/wav.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "formatos/diagnostico.hpp"
#include "formatos/escritor_bytes.hpp"
#include "formatos/leitor_bytes.hpp"
#include "formatos/midia/busca.hpp"
#include "formatos/midia/decodificacao.hpp"
#include "formatos/midia/duracao.hpp"
#include "formatos/midia/wav_formato.hpp"
#include "formatos/nomes.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

// How far the silence check, the header-less start search and each junk search look.
constexpr std::uint64_t JANELA = 1024 * 1024;
// Chunks this large are passed over rather than kept.
constexpr std::uint64_t LIMITE_BLOCO = 16 * 1024 * 1024;
constexpr std::uint32_t TAMANHO_AUSENTE = 0xFFFFFFFF;  // a size never written (interrupted)
constexpr std::uint64_t CABECALHO_CANONICO = 44;
constexpr std::uint64_t CORPO_MAXIMO = 64;
constexpr std::uint16_t TAG_PCM = 1;
constexpr std::uint16_t TAG_REAL = 3;
constexpr std::uint64_t CORPO_DS64 = 24;  // RIFF size, data size, sample count
constexpr std::uint32_t ALINHAMENTO_MAXIMO = 0xFFFF;

using nucleo::traduzir;

// The sizes an RF64 or BW64 header keeps in its ds64 chunk.
struct Ds64 {
  std::uint64_t riff = 0;
  std::uint64_t data = 0;
};

struct Estado {
  bool cabecalho_ok = false;
  FormaWav forma = FormaWav::Riff;
  std::optional<Ds64> ds64;
  bool codec = false;  // the samples are in a codec, not PCM: blocks of `alinhamento` bytes
  bool limpo = false;
  bool presumido = false;
  bool subformato_presumido = false;  // the extensible form's code guessed
  std::optional<FormatoWav> formato;
  bool achou_data = false;
  std::uint64_t declarado = 0;  // the data chunk's size as declared (ds64's in RF64)
  bool nunca_escrito = false;   // that size was never written (interrupted)
  std::uint64_t inicio_som = 0;
  std::uint64_t disponivel = 0;  // sound bytes present
  std::vector<BlocoWav> blocos;
};

bool todo_zerado(Bytes bytes) {
  const Bytes comeco =
      bytes.first(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), JANELA)));
  return std::all_of(comeco.begin(), comeco.end(), [](std::uint8_t b) { return b == 0; });
}

bool imprimivel(Bytes id) {
  return std::all_of(id.begin(), id.end(), [](std::uint8_t b) { return b >= 0x20 && b <= 0x7E; });
}

FormatoWav ler_formato(Bytes corpo) {
  FormatoWav f;
  f.corpo.assign(corpo.begin(), corpo.end());
  f.tag = ler_le16(corpo, 0).value_or(0);
  f.canais = ler_le16(corpo, 2).value_or(0);
  f.taxa = ler_le32(corpo, 4).value_or(0);
  f.alinhamento = ler_le16(corpo, 12).value_or(0);
  f.bits = ler_le16(corpo, 14).value_or(0);
  return f;
}

// The RIFF header; gives where the walk starts, or nothing when there is no walk.
std::optional<std::uint64_t> ler_cabecalho(Bytes bytes, Estado& e, Diagnostico& d, Diario& diario) {
  const std::uint64_t n = bytes.size();
  const bool rf64 = comeca_com(bytes, 0, bytes_de_texto("RF64"));
  const bool bw64 = comeca_com(bytes, 0, bytes_de_texto("BW64"));
  if ((rf64 || bw64 || comeca_com(bytes, 0, bytes_de_texto("RIFF"))) &&
      comeca_com(bytes, 8, bytes_de_texto("WAVE"))) {
    e.cabecalho_ok = true;
    e.limpo = true;
    if (rf64 || bw64) {  // the sizes are in the ds64 chunk: checked after the walk
      e.forma = rf64 ? FormaWav::Rf64 : FormaWav::Bw64;
      return 12;
    }
    const std::uint32_t s = *ler_le32(bytes, 4);
    if (s == 0 || s == TAMANHO_AUSENTE) {
      anotar_problema(d, diario, traduzir("wav-tamanho-zerado"));
      e.limpo = false;
    } else if (std::uint64_t{s} + 8 != n) {
      anotar_problema(
          d, diario,
          traduzir("wav-tamanho-diferente", {{"declarado", formatar_tamanho(std::uint64_t{s} + 8)},
                                             {"real", formatar_tamanho(n)}}));
      e.limpo = false;
    }
    return 12;
  }
  anotar_problema(d, diario, traduzir("wav-riff"));
  e.limpo = false;
  return buscar_primeiro(bytes.first(static_cast<std::size_t>(std::min(n, JANELA))),
                         {bytes_de_texto("fmt "), bytes_de_texto("data")});
}

void percorrer_blocos(Bytes bytes, std::uint64_t p, Estado& e, Diagnostico& d, Diario& diario) {
  const std::uint64_t n = bytes.size();
  while (cabe(p, 8, n)) {
    const Bytes id = *trecho_em(bytes, p, 4);
    if (!imprimivel(id)) {
      const Bytes janela = bytes.subspan(static_cast<std::size_t>(p),
                                         static_cast<std::size_t>(std::min(JANELA, n - p)));
      const auto achado = buscar_primeiro(
          janela, {bytes_de_texto("data"), bytes_de_texto("fmt "), bytes_de_texto("LIST")});
      e.limpo = false;
      if (!achado) return;
      anotar_problema(d, diario,
                      traduzir("wav-lixo-entre-blocos", {{"tamanho", formatar_tamanho(*achado)}}));
      p += *achado;
      continue;
    }
    const std::uint32_t tamanho = *ler_le32(bytes, p + 4);
    std::uint64_t corpo = tamanho;
    const std::uint64_t b = p + 8;
    if (comeca_com(id, 0, bytes_de_texto("data"))) {
      e.achou_data = true;
      e.nunca_escrito = tamanho == TAMANHO_AUSENTE;
      // RF64 and BW64 say "see ds64" here.
      if (e.nunca_escrito && e.ds64) {
        corpo = e.ds64->data;
        e.nunca_escrito = false;
      }
      e.declarado = corpo;
      e.inicio_som = b;
      if (corpo == 0 || e.nunca_escrito || !cabe(b, corpo, n)) {
        e.disponivel = n - b;
        return;
      }
      e.disponivel = corpo;
    } else if (e.forma != FormaWav::Riff && comeca_com(id, 0, bytes_de_texto("ds64"))) {
      if (tamanho >= CORPO_DS64 && cabe(b, CORPO_DS64, n))
        e.ds64 = Ds64{*ler_le64(bytes, b), *ler_le64(bytes, b + 8)};
    } else if (comeca_com(id, 0, bytes_de_texto("fmt "))) {
      const std::uint64_t lido = std::min({std::uint64_t{tamanho}, CORPO_MAXIMO, n - b});
      e.formato = ler_formato(*trecho_em(bytes, b, lido));
    } else if (tamanho < LIMITE_BLOCO && cabe(b, tamanho, n)) {
      e.blocos.push_back({std::string(id.begin(), id.end()), *trecho_em(bytes, b, tamanho)});
    }
    p = b + corpo + (corpo & 1u);
  }
}

// The sizes of an RF64 or BW64 file, from its ds64 chunk.
void conferir_ds64(std::uint64_t n, Estado& e, Diagnostico& d, Diario& diario) {
  if (e.forma == FormaWav::Riff) return;
  if (!e.ds64) {  // its sizes are nowhere: the data size is read as never written
    e.limpo = false;
    return;
  }
  if (e.ds64->riff == 0 || e.ds64->riff > n || e.ds64->riff + 8 != n) {
    anotar_problema(d, diario,
                    traduzir("wav-tamanho-diferente",
                             {{"declarado", formatar_tamanho(somar_saturado(e.ds64->riff, 8))},
                              {"real", formatar_tamanho(n)}}));
    e.limpo = false;
  }
}

// Sound that came through a 7-bit transfer: among many bytes that are not zero, not one with its
// top bit set (real samples, of any width or codec, set it in about half their bytes). Every
// sample lost that bit: nothing of the sound is as it was.
constexpr std::uint64_t MINIMO_SETE_BITS = 4096;
bool sete_bits(Bytes som) {
  std::uint64_t nao_zero = 0;
  for (const std::uint8_t b :
       som.first(static_cast<std::size_t>(std::min<std::uint64_t>(som.size(), JANELA)))) {
    if (b & 0x80) return false;
    if (b != 0) ++nao_zero;
  }
  return nao_zero >= MINIMO_SETE_BITS;
}

// Sound that came through a transfer in text mode, every LF (0x0A) made CR LF: among many LF
// bytes, not one without a CR before it (in real samples, one LF in 256 has one). Gives where the
// first CR was put in: from there on every sample is shifted.
constexpr std::uint64_t MINIMO_LF = 16;
std::optional<std::uint64_t> crlf_inserido(Bytes som) {
  const Bytes janela =
      som.first(static_cast<std::size_t>(std::min<std::uint64_t>(som.size(), JANELA)));
  std::uint64_t lfs = 0;
  std::optional<std::uint64_t> primeiro;
  for (std::size_t i = 0; i < janela.size(); ++i) {
    if (janela[i] != 0x0A) continue;
    if (i == 0 || janela[i - 1] != 0x0D) return std::nullopt;
    if (!primeiro) primeiro = i - 1;
    ++lfs;
  }
  if (lfs < MINIMO_LF) return std::nullopt;
  return primeiro;
}

bool zerado(Bytes b) {
  return std::all_of(b.begin(), b.end(), [](std::uint8_t x) { return x == 0; });
}

// The format in use after the checks: the file's own, mended, or CD audio presumed. `amostras`
// are where the sound starts, looked at only to tell float from integer samples.
FormatoWav decidir_formato(Bytes amostras, Estado& e, Diagnostico& d, Diario& diario) {
  const auto presumir = [&](const char* id) {
    anotar_problema(d, diario, traduzir(id));
    e.presumido = true;
    return formato_cd_padrao();
  };
  if (!e.formato) return presumir("wav-sem-formato");
  FormatoWav f = *e.formato;
  if (zerado(f.corpo)) return presumir("wav-formato-zerado");
  // A codec (A-law, µ-law, ADPCM, GSM, MP3...) is read as that codec: its samples come in blocks
  // of the block align, its own rates stand, and its bits may rightly be 0.
  const std::uint32_t codigo = codigo_do_formato(f);
  if (codigo != 0 && codigo != TAG_PCM && codigo != TAG_REAL &&
      (f.tag != TAG_EXTENSIVEL || f.corpo.size() >= CORPO_EXTENSIVEL)) {
    if (f.canais == 0 || f.taxa == 0 || f.alinhamento == 0)
      return presumir("wav-formato-estragado");
    e.codec = true;
    return f;
  }
  if (f.canais == 0 || f.taxa == 0 || f.bits == 0) return presumir("wav-formato-estragado");
  // An extensible body whose sub-format no reader knows names no decoder: the sound is there,
  // but nothing plays it until the sub-format says PCM again.
  if (const Subformato s = mendar_subformato(f, amostras); s != Subformato::Intacto) {
    anotar_problema(d, diario, traduzir("wav-subformato-corrigido"));
    e.subformato_presumido = s == Subformato::Presumido;
    e.limpo = false;
  }
  if (formato_pcm(f)) {
    // In 32 bits: a frame wider than the 16-bit field can say is no usable format.
    const std::uint32_t esperado = std::uint32_t{f.canais} * ((std::uint32_t{f.bits} + 7) / 8);
    if (esperado == 0 || esperado > ALINHAMENTO_MAXIMO) return presumir("wav-formato-estragado");
    const std::uint16_t alinhamento_lido = f.alinhamento;
    if (f.alinhamento != esperado) {
      anotar_problema(d, diario, traduzir("wav-amostra-corrigida"));
      f.alinhamento = static_cast<std::uint16_t>(esperado);
      e.limpo = false;
    }
    // The byte rate says the rate too: when the two disagree one of them is damaged, and the
    // one taken is said.
    if (const auto taxa = taxa_em_desacordo(f, alinhamento_lido)) {
      f.taxa = *taxa;
      gravar_le32(f.corpo, 4, f.taxa);
      anotar_problema(d, diario, traduzir("wav-taxa-corrigida", {{"taxa", f.taxa}}));
      e.limpo = false;
    }
  }
  return f;
}

// The sample frames of the fact chunk, when the file has one.
std::optional<std::uint32_t> amostras_do_fact(const Estado& e) {
  for (const auto& b : e.blocos)
    if (b.id == "fact") return ler_le32(b.corpo, 0);
  return std::nullopt;
}

// How many sound bytes make one second. PCM: the frame times the rate. A codec: as its fact
// chunk says (the data declared over the samples it holds), else its byte rate; else the seconds
// the decoder finds in `saida` (the repaired file).
double bytes_por_segundo(const FormatoWav& f, const Estado& e, std::uint64_t w,
                         const Saida& saida) {
  const double quadro = std::max<double>(f.alinhamento, 1);
  if (!e.codec) return std::max(quadro * f.taxa, 1.0);
  const auto amostras = amostras_do_fact(e);
  if (amostras && *amostras > 0 && e.declarado > 0 && !e.nunca_escrito)
    return static_cast<double>(e.declarado) * f.taxa / *amostras;
  const std::uint32_t por_segundo = ler_le32(f.corpo, 8).value_or(0);
  if (por_segundo > 0) return por_segundo;
  const double segundos = conferir_audio(saida, "wav").segundos;
  if (segundos > 0) return static_cast<double>(w) / segundos;
  return std::max(quadro * f.taxa, 1.0);
}

// The fmt body written: CD's when presumed; else the one read, its block align and byte rate
// made to agree with the format in use (PCM only: other tags keep their own).
std::vector<std::uint8_t> corpo_escrito(const FormatoWav& f, bool presumido) {
  if (presumido) return formato_cd_padrao().corpo;
  std::vector<std::uint8_t> corpo = f.corpo;
  if (formato_pcm(f)) {
    gravar_le32(corpo, 8, static_cast<std::uint32_t>(std::uint64_t{f.alinhamento} * f.taxa));
    gravar_le16(corpo, 12, f.alinhamento);
  }
  return corpo;
}

// The sound in milliseconds: what the data chunk declares (the sound present when its size was
// never written or there is none) and what the copy holds whole. Sound lost, however short, keeps
// the share under the whole; a distorted sound holds nothing; a presumed format leaves the share
// unknown.
Medida medir(const Estado& e, std::uint64_t w, double por_segundo, bool faltam, bool estragado,
             bool duvida) {
  const auto ms = [por_segundo](std::uint64_t b) {
    return static_cast<std::uint64_t>(std::llround(static_cast<double>(b) * 1000.0 / por_segundo));
  };
  Medida m{std::nullopt, ms(w)};
  if (duvida) return m;
  const bool com_tamanho = e.achou_data && !e.nunca_escrito && e.declarado > w;
  const std::uint64_t declarado = ms(com_tamanho ? e.declarado : w);
  m.declarado = declarado;
  if (estragado)
    m.lido = 0;
  else if (faltam)
    m.lido = std::min(m.lido, declarado > 0 ? declarado - 1 : 0);
  else
    m.lido = declarado;
  return m;
}

// How much of a codec's part block to keep, read alone in a file of its own (each block of these
// codecs decodes by itself): the longest start of it that its decoder reads without an error and
// that still makes every sample the whole part makes (IMA ADPCM decodes 4 bytes per channel at a
// time and complains of the bytes left over); nothing when it makes no sample (GSM refuses a
// short block).
constexpr std::uint64_t TENTATIVAS_PARTE = 64;
std::uint64_t parte_que_decodifica(std::span<const std::uint8_t> corpo_formato, Bytes parte,
                                   std::uint16_t alinhamento) {
  const std::uint64_t amostras =
      amostras_decodificadas(montar_wav(corpo_formato, {}, parte, alinhamento), "wav").amostras;
  if (amostras == 0) return 0;
  for (std::uint64_t n = parte.size(); n > 0 && parte.size() - n < TENTATIVAS_PARTE; --n) {
    const auto d = amostras_decodificadas(
        montar_wav(corpo_formato, {}, parte.first(static_cast<std::size_t>(n)), alinhamento),
        "wav");
    if (d.amostras < amostras) break;
    if (!d.com_erros) return n;
  }
  return 0;
}

}  // namespace

FormatoWav formato_cd_padrao() {
  FormatoWav f;
  f.tag = TAG_PCM;
  f.canais = 2;
  f.taxa = 44100;
  f.bits = 16;
  f.alinhamento = 4;
  por_le16(f.corpo, f.tag);
  por_le16(f.corpo, f.canais);
  por_le32(f.corpo, f.taxa);
  por_le32(f.corpo, f.taxa * f.alinhamento);
  por_le16(f.corpo, f.alinhamento);
  por_le16(f.corpo, f.bits);
  return f;
}

ResultadoMotor motor_wav(std::span<const std::uint8_t> bytes, Diario& diario) {
  const std::uint64_t n = bytes.size();
  ResultadoMotor r{novo_diagnostico("wav", n), {}};
  Diagnostico& d = r.diagnostico;
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("wav-examinando", {{"tamanho", formatar_tamanho(n)}}));

  if (n == 0 || todo_zerado(bytes)) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("wav-zerado"));
    return r;
  }

  Estado e;
  if (const auto inicio = ler_cabecalho(bytes, e, d, diario))
    percorrer_blocos(bytes, *inicio, e, d, diario);
  conferir_ds64(n, e, d, diario);

  const FormatoWav f = decidir_formato(
      bytes.subspan(static_cast<std::size_t>(std::min(e.inicio_som, n))), e, d, diario);
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("wav-formato", {{"taxa", f.taxa},
                                     {"bits", f.bits},
                                     {"canais", f.canais},
                                     {"pcm", f.tag == TAG_PCM ? ", PCM" : ""}}));

  if (!e.achou_data) {
    anotar_problema(d, diario, traduzir("wav-sem-data"));
    e.limpo = false;
    // A file that begins with "RIFF" had a header there, even when it is cut before the form
    // type: its first bytes are that header's, not sound.
    const bool riff = e.cabecalho_ok || comeca_com(bytes, 0, bytes_de_texto("RIFF"));
    e.inicio_som = riff ? std::min(n, CABECALHO_CANONICO) : 0;
    e.disponivel = n - e.inicio_som;
    e.declarado = 0;
  }
  const std::uint64_t a = std::max<std::uint64_t>(f.alinhamento, 1);
  // A codec's data may end in a part block: its encoder's padding in a file left as it is, kept
  // whole; anywhere else, kept only when its decoder makes sound of it (a player gets that sound
  // from the damaged file, and a copy never keeps less), left out otherwise (a player refuses a
  // packet it cannot decode).
  std::uint64_t w = e.disponivel - e.disponivel % a;
  bool parte_guardada = false;  // sound of a part block kept
  if (e.codec && w < e.disponivel) {
    const bool como_declarado = e.achou_data && e.disponivel == e.declarado;
    const Bytes parte = *trecho_em(bytes, e.inicio_som + w, e.disponivel - w);
    if (como_declarado && e.limpo) {
      w = e.disponivel;
    } else {
      const std::uint64_t n =
          parte_que_decodifica(corpo_escrito(f, e.presumido), parte, f.alinhamento);
      parte_guardada = n > 0;
      w += n;
    }
  }
  if (e.achou_data && e.declarado != w) {
    if (e.declarado == 0 || e.nunca_escrito) {
      anotar_problema(d, diario, traduzir("wav-data-zerado"));
    } else if (w < e.declarado) {
      anotar_problema(d, diario,
                      traduzir("wav-cortado", {{"prometido", formatar_tamanho(e.declarado)},
                                               {"real", formatar_tamanho(w)}}));
    }
    e.limpo = false;
  }
  if (w == 0) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("wav-sem-som"));
    return r;
  }

  const Bytes amostras = *trecho_em(bytes, e.inicio_som, w);
  std::vector<BlocoWav> guardados;
  for (const auto& b : e.blocos)
    if (b.id == "LIST" || b.id == "fact") guardados.push_back(b);
  r.saida = montar_wav(corpo_escrito(f, e.presumido), guardados, amostras, f.alinhamento, e.forma);

  const double por_segundo = bytes_por_segundo(f, e, w, r.saida);
  const std::string tempo = texto_duracao(static_cast<double>(w) / por_segundo);
  // Sound is missing when more than a sample frame of PCM is; of a codec, a whole block, or any
  // byte of a part block kept (a part block its decoder refuses holds no sound).
  const bool faltam =
      !e.nunca_escrito &&
      (e.codec ? w + a <= e.declarado || (parte_guardada && w < e.declarado) : w + a < e.declarado);

  const bool estragado = sete_bits(amostras);
  if (estragado) {
    anotar_problema(d, diario, traduzir("wav-sete-bits"));
    e.limpo = false;
  }
  const auto crlf = estragado ? std::nullopt : crlf_inserido(amostras);
  const std::uint64_t inteiro_ate = crlf.value_or(w);  // the sound whole up to there
  const std::string tempo_inteiro = texto_duracao(static_cast<double>(inteiro_ate) / por_segundo);
  if (crlf) {
    anotar_problema(d, diario, traduzir("wav-crlf", {{"tempo", tempo_inteiro}}));
    e.limpo = false;
  }

  Parte som;
  som.nome = traduzir("parte-som", {{"fim", tempo}});
  som.recuperado = w;
  // A presumed format is a guess: how much of the sound comes out right is not known, so the
  // part is partial with no size to measure it by (the share saved is unknown).
  const bool duvida = e.presumido || e.subformato_presumido;
  if (faltam && !duvida) som.tamanho_esperado = e.declarado;
  som.estado = duvida || faltam ? EstadoParte::Parcial : EstadoParte::Integro;
  if (faltam) {
    som.observacao =
        traduzir("wav-obs-faltam",
                 {{"tempo", texto_duracao(static_cast<double>(e.declarado - w) / por_segundo)}});
  } else if (duvida) {
    som.observacao = traduzir("wav-obs-presumido");
  }
  if (estragado) {  // written, but no second of it is whole: it counts for nothing
    som.estado = EstadoParte::Parcial;
    som.tamanho_esperado = std::max(e.declarado, w);
    som.recuperado = 0;
    som.observacao = traduzir("wav-obs-sete-bits");
  } else if (crlf) {  // whole only up to the first CR put in
    som.estado = EstadoParte::Parcial;
    som.tamanho_esperado = std::max(e.declarado, w);
    som.recuperado = inteiro_ate;
  }
  d.partes.push_back(std::move(som));
  d.bytes_esperados = std::max(e.declarado, w);
  d.bytes_recuperados = w;
  d.medida = medir(e, w, por_segundo, faltam, estragado, duvida);
  if (crlf && d.medida->declarado)
    d.medida->lido = std::min(
        {d.medida->lido,
         static_cast<std::uint64_t>(static_cast<double>(inteiro_ate) * 1000.0 / por_segundo),
         *d.medida->declarado > 0 ? *d.medida->declarado - 1 : 0});

  if (estragado) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("wav-concl-sete-bits", {{"tempo", tempo}}));
  } else if (duvida || faltam || crlf) {
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("audio-concl-parcial", {{"tempo", tempo_inteiro}}));
  } else if (e.limpo) {
    concluir(d, diario, Veredito::Saudavel, traduzir("wav-concl-saudavel", {{"tempo", tempo}}));
  } else {
    concluir(d, diario, Veredito::Reparavel, traduzir("wav-concl-reparavel", {{"tempo", tempo}}));
  }
  return r;
}

}  // namespace tessel::formatos::midia
