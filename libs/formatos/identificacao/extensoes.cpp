#include "formatos/identificacao/extensoes.hpp"

#include "nucleo/idioma.hpp"

namespace tessel::formatos {

namespace {

// The short name of an enumeration value and the catalog id of its display name.
struct Nomes {
  std::string_view nome;
  std::string_view mensagem;
};

constexpr std::array<Nomes, QUANTIDADE_FAMILIAS> NOMES_FAMILIAS = {{
    {"zip", "familia-zip"},
    {"ole2", "familia-ole2"},
    {"pdf", "familia-pdf"},
    {"texto", "familia-texto"},
    {"imagem", "familia-imagem"},
    {"audio", "familia-audio"},
    {"video", "familia-video"},
    {"compactado", "familia-compactado"},
    {"cad", "familia-cad"},
    {"fotoraw", "familia-fotoraw"},
    {"emailbanco", "familia-emailbanco"},
    {"fonte", "familia-fonte"},
}};

constexpr std::array<Nomes, QUANTIDADE_MOTORES> NOMES_MOTORES = {{
    {"zip", "motor-zip"},
    {"pdf", "motor-pdf"},
    {"ole2", "motor-ole2"},
    {"wav", "motor-wav"},
    {"mp3", "motor-mp3"},
    {"mp4", "motor-mp4"},
    {"jpeg", "motor-jpeg"},
    {"png", "motor-png"},
    {"gif", "motor-gif"},
    {"bmp", "motor-bmp"},
    {"texto", "motor-texto"},
}};

// Types outside the zip, ole2, pdf and texto families that one of the media, image or text
// engines still handles, by the row's own extension.
struct MotorProprio {
  std::string_view extensao;
  Motor motor;
};

constexpr std::array<MotorProprio, 13> MOTORES_PROPRIOS = {{
    {"wav", Motor::Wav},
    {"mp3", Motor::Mp3},
    {"mp4", Motor::Mp4},
    {"mov", Motor::Mp4},
    {"m4v", Motor::Mp4},
    {"3gp", Motor::Mp4},
    {"m4a", Motor::Mp4},
    {"jpg", Motor::Jpeg},
    {"jpeg", Motor::Jpeg},
    {"png", Motor::Png},
    {"gif", Motor::Gif},
    {"bmp", Motor::Bmp},
    {"svg", Motor::Texto},
}};

char minuscula_ascii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A value outside the enumeration (only reachable by a cast) has no name rather than a throw.
template <std::size_t N, typename Enum>
const Nomes* nomes_de(const std::array<Nomes, N>& tabela, Enum valor) {
  const auto indice = static_cast<std::size_t>(valor);
  return indice < tabela.size() ? &tabela[indice] : nullptr;
}

}  // namespace

std::string_view nome_familia(Familia familia) {
  const auto* nomes = nomes_de(NOMES_FAMILIAS, familia);
  return nomes ? nomes->nome : std::string_view{};
}

std::string_view mensagem_familia(Familia familia) {
  const auto* nomes = nomes_de(NOMES_FAMILIAS, familia);
  return nomes ? nomes->mensagem : std::string_view{};
}

std::string_view nome_motor(Motor motor) {
  const auto* nomes = nomes_de(NOMES_MOTORES, motor);
  return nomes ? nomes->nome : std::string_view{};
}

std::string_view mensagem_motor(Motor motor) {
  const auto* nomes = nomes_de(NOMES_MOTORES, motor);
  return nomes ? nomes->mensagem : std::string_view{};
}

const InfoExtensao* buscar_extensao(std::string_view texto) {
  const auto inicio = texto.find_first_not_of('.');
  if (inicio == std::string_view::npos) return nullptr;
  std::string chave(texto.substr(inicio));
  for (char& c : chave) c = minuscula_ascii(c);
  for (const InfoExtensao& linha : TABELA_EXTENSOES) {
    if (linha.extensao == chave) return &linha;
  }
  return nullptr;
}

std::optional<Motor> escolher_motor(std::string_view extensao) {
  const InfoExtensao* linha = buscar_extensao(extensao);
  if (linha == nullptr) return std::nullopt;
  switch (linha->familia) {
    case Familia::Zip: return Motor::Zip;
    case Familia::Ole2: return Motor::Ole2;
    case Familia::Pdf: return Motor::Pdf;
    default: break;
  }
  for (const MotorProprio& proprio : MOTORES_PROPRIOS) {
    if (proprio.extensao == linha->extensao) return proprio.motor;
  }
  if (linha->familia == Familia::Texto) return Motor::Texto;
  return std::nullopt;
}

std::string descricao_tipo(const InfoExtensao& linha) {
  std::string id = "tipo-";
  id += linha.extensao;
  std::string texto = nucleo::traduzir(id);
  // The catalog hands the id back when it has no such message in any language.
  if (texto == id) return std::string(linha.descricao);
  return texto;
}

}  // namespace tessel::formatos
