"""The per-language atlases: pictures that carry words, one atlas per language folder."""
from tfpic.picture import Picture
from tfpic.art import palette as P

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
                   "italian": "Inizia", "german": "Start", "spanish": "Empezar", "russian": "Старт",
                   "korean": "시작", "japanese": "スタート", "portuguese": "Começar", "arabic": "ابدأ",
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

# Praise words the effect armatures show, keyed by the frame they use ("praise_<key>.png").
PRAISE = {
    "good": {"english": "Good", "chinese": "不错", "chinese_tradition": "不錯", "french": "Bien", "italian": "Bene",
             "german": "Gut", "spanish": "Bien", "russian": "Хорошо", "korean": "좋아요", "japanese": "グッド",
             "portuguese": "Bom", "arabic": "جيد", "vietnamese": "Tốt"},
    "great": {"english": "Great", "chinese": "很棒", "chinese_tradition": "很棒", "french": "Super", "italian": "Ottimo",
              "german": "Toll", "spanish": "Genial", "russian": "Отлично", "korean": "멋져요", "japanese": "グレート",
              "portuguese": "Ótimo", "arabic": "رائع", "vietnamese": "Tuyệt"},
    "excellent": {"english": "Excellent", "chinese": "优秀", "chinese_tradition": "優秀", "french": "Excellent",
                  "italian": "Eccellente", "german": "Exzellent", "spanish": "Excelente", "russian": "Превосходно",
                  "korean": "훌륭해요", "japanese": "エクセレント", "portuguese": "Excelente", "arabic": "ممتاز",
                  "vietnamese": "Xuất sắc"},
    "crazy": {"english": "Crazy!", "chinese": "疯狂!", "chinese_tradition": "瘋狂!", "french": "Dingue !",
              "italian": "Pazzesco!", "german": "Irre!", "spanish": "¡Locura!", "russian": "Безумие!",
              "korean": "미쳤어요!", "japanese": "クレイジー!", "portuguese": "Incrível!", "arabic": "جنوني!",
              "vietnamese": "Điên rồ!"},
    "perfect": {"english": "Perfect", "chinese": "完美", "chinese_tradition": "完美", "french": "Parfait",
                "italian": "Perfetto", "german": "Perfekt", "spanish": "Perfecto", "russian": "Идеально",
                "korean": "완벽해요", "japanese": "パーフェクト", "portuguese": "Perfeito", "arabic": "مثالي",
                "vietnamese": "Hoàn hảo"},
    "amazing": {"english": "Amazing", "chinese": "惊人", "chinese_tradition": "驚人", "french": "Incroyable",
                "italian": "Fantastico", "german": "Erstaunlich", "spanish": "Asombroso", "russian": "Потрясающе",
                "korean": "놀라워요", "japanese": "アメージング", "portuguese": "Espantoso", "arabic": "مذهل",
                "vietnamese": "Kinh ngạc"},
    "unbelievable": {"english": "Unbelievable", "chinese": "难以置信", "chinese_tradition": "難以置信",
                     "french": "Inouï", "italian": "Incredibile", "german": "Unglaublich", "spanish": "Increíble",
                     "russian": "Невероятно", "korean": "믿을 수 없어요", "japanese": "信じられない",
                     "portuguese": "Inacreditável", "arabic": "لا يصدق", "vietnamese": "Không thể tin"},
    "bonus_time": {"english": "Bonus Time", "chinese": "奖励时间", "chinese_tradition": "獎勵時間",
                   "french": "Temps bonus", "italian": "Tempo bonus", "german": "Bonuszeit", "spanish": "Tiempo extra",
                   "russian": "Бонус", "korean": "보너스 타임", "japanese": "ボーナスタイム", "portuguese": "Hora bônus",
                   "arabic": "وقت المكافأة", "vietnamese": "Giờ thưởng"},
    "endless_mode": {"english": "Endless Mode", "chinese": "无尽模式", "chinese_tradition": "無盡模式",
                     "french": "Mode infini", "italian": "Modalità infinita", "german": "Endlos-Modus",
                     "spanish": "Modo infinito", "russian": "Бесконечный", "korean": "무한 모드",
                     "japanese": "エンドレス", "portuguese": "Modo infinito", "arabic": "وضع لا نهائي",
                     "vietnamese": "Vô tận"},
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


# The praise words one armature shows in turn; they share one letter size in each language, so a
# short word is not drawn bigger than a long one.
PRAISE_GROUPS = [("good", "great", "excellent", "crazy", "perfect"),
                 ("amazing", "unbelievable", "bonus_time", "endless_mode")]
PRAISE_W, PRAISE_H = 560, 150


def _ems(text):
    return max(1.0, sum(1.0 if ord(ch) > 0x2E80 else 0.7 for ch in text))  # rough advance per em


def praise_size(key, folder):
    """The letter size of a praise word: the largest that fits every word of its armature."""
    group = next((g for g in PRAISE_GROUPS if key in g), (key,))
    return min(96, min((PRAISE_W - 40) / _ems(PRAISE[k][folder]) for k in group))


def praise_picture(key, folder):
    """A praise word for the effect armatures: big gold letters on a dark round-joined stroke."""
    text = PRAISE[key][folder]
    family = FONTS[folder] + ", Noto Sans, sans-serif"
    w, h = PRAISE_W, PRAISE_H

    def draw(c):
        size = praise_size(key, folder)
        c.text(w / 2, h / 2 + 5, text, size, fill=P.NIGHT, family=family, stroke=P.NIGHT, stroke_width=18,
               stroke_linejoin="round", opacity=0.6)
        c.text(w / 2, h / 2, text, size, fill=P.GOLD_DEEP, family=family, stroke=P.GOLD_DEEP, stroke_width=12,
               stroke_linejoin="round")
        c.text(w / 2, h / 2, text, size, fill=c.linear([(0, "#fff7d6"), (1, P.GOLD)]), family=family)
    return Picture("praise_%s.png" % key, w, h, draw)


def frames(folder):
    return [word_picture(k, folder) for k in sorted(WORDS)] + [praise_picture(k, folder) for k in sorted(PRAISE)]
