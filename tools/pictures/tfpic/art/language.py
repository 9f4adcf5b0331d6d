"""The per-language atlases: pictures that carry words, one atlas per language folder."""
from tfpic.picture import Picture
from tfpic.art import palette as P
from tfpic.art import common as C

# Folder names of the languages the game offers, with the typeface that covers each script.
FONTS = {
    "english": "Noto Sans", "french": "Noto Sans", "italian": "Noto Sans", "german": "Noto Sans",
    "spanish": "Noto Sans", "russian": "Noto Sans", "portuguese": "Noto Sans", "vietnamese": "Noto Sans",
    "chinese": "Noto Sans CJK SC", "chinese_tradition": "Noto Sans CJK TC", "japanese": "Noto Sans CJK JP",
    "korean": "Noto Sans CJK KR", "arabic": "Noto Sans Arabic",
}

# The words, keyed by the string-table key each picture shows.
WORDS = {
    "start_game": {"english": "Start", "chinese": "开始", "chinese_tradition": "開始", "french": "Jouer",
                   "italian": "Gioca", "german": "Start", "spanish": "Jugar", "russian": "Старт",
                   "korean": "시작", "japanese": "スタート", "portuguese": "Jogar", "arabic": "ابدأ",
                   "vietnamese": "Bắt đầu"},
    "loading": {"english": "Loading", "chinese": "加载中", "chinese_tradition": "載入中", "french": "Chargement",
                "italian": "Caricamento", "german": "Laden", "spanish": "Cargando", "russian": "Загрузка",
                "korean": "로딩 중", "japanese": "読み込み中", "portuguese": "Carregando", "arabic": "جارٍ التحميل",
                "vietnamese": "Đang tải"},
    "btn_free": {"english": "Free", "chinese": "免费", "chinese_tradition": "免費", "french": "Gratuit",
                 "italian": "Gratis", "german": "Gratis", "spanish": "Gratis", "russian": "Бесплатно",
                 "korean": "무료", "japanese": "無料", "portuguese": "Grátis", "arabic": "مجانًا",
                 "vietnamese": "Miễn phí"},
    "btn_next": {"english": "Next", "chinese": "下一首", "chinese_tradition": "下一首", "french": "Suivant",
                 "italian": "Avanti", "german": "Weiter", "spanish": "Siguiente", "russian": "Далее",
                 "korean": "다음", "japanese": "次へ", "portuguese": "Próxima", "arabic": "التالي",
                 "vietnamese": "Tiếp"},
    "new_record": {"english": "New Best!", "chinese": "新纪录!", "chinese_tradition": "新紀錄!",
                   "french": "Record !", "italian": "Record!", "german": "Rekord!", "spanish": "¡Récord!",
                   "russian": "Рекорд!", "korean": "신기록!", "japanese": "新記録!", "portuguese": "Recorde!",
                   "arabic": "رقم قياسي!", "vietnamese": "Kỷ lục!"},
}

FOLDERS = sorted(FONTS)


def word_picture(key, folder):
    text = WORDS[key][folder]
    family = FONTS[folder] + ", Noto Sans, sans-serif"

    def draw(c):
        size = 56 if len(text) <= 8 else 44
        c.text(200, 46, text, size, fill=P.NIGHT, family=family, stroke=P.NIGHT, stroke_width=10,
               stroke_linejoin="round")
        c.text(200, 46, text, size, fill="#ffffff", family=family)
    return Picture(key + ".png", 400, 96, draw)


def frames(folder):
    return [word_picture(k, folder) for k in sorted(WORDS)]
