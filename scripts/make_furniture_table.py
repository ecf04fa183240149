#!/usr/bin/env python3
"""Writes the alumni hall's furniture table data/furnitureCSV.csv.

Edit the pieces and curves here and re-run; the CSV file is committed output.
Columns: 0 furniture number, 1 hall storey (0-3), 2 slot in the storey,
3 the slot's caption (number of the alumni UI text), 4 what the picture
shows, 5-6 Korean name and description, 7 price in stars, 8 stars per
minute, 9-10 English, 11-12 Japanese. The rows of one slot are its items
1, 2, 3 in file order; a storey's slots first appear as 0, 1, 2.

Balance, against the alumni table (make_alumni_table.py): the player reaches
the hall with 1000 stars, raising an effect costs 80 to 5100 and opening
storeys 2-4 costs 1500, 4000 and 9000. A piece pays for itself in 200 to 400
minutes of play: the cheap ones of the first storey quickest, so the first
1000 stars start an income; each storey's pieces cost about three times the
last storey's, in step with the expansion prices and the donation box,
whose capacity (300 at one storey, 5000 at four) is what the player
collects at most between two visits.
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "furnitureCSV.csv")

# Per storey: prices and stars per minute of items 1-3 of the first slot.
PRICE = [[80, 200, 450], [600, 1200, 2400], [2000, 4000, 7500], [5000, 9000, 16000]]
MAKES = [[0.4, 0.9, 1.8], [2.2, 4.2, 8.0], [6.5, 12.0, 21.0], [15.0, 25.0, 42.0]]
# Later slots of a storey cost and make a little more, at the same payback.
SLOT_FACTOR = [1.0, 1.15, 1.3]

# (storey, slot caption, picture kind, [(ko, ko desc, en, en desc, ja, ja desc) x 3])
SLOTS = [
    (0, 10, "chandelier", [
        ("촛불 샹들리에", "초 다섯 개가 로비를 은은하게 밝혀요.", "Candle Chandelier",
         "Five candles light the lobby softly.", "キャンドルシャンデリア", "5本のろうそくがロビーをやさしく照らします。"),
        ("유리구슬 샹들리에", "반짝이는 구슬이 빛을 흩뿌려요.", "Glass Bead Chandelier",
         "Sparkling beads scatter the light.", "ガラス玉のシャンデリア", "きらめく玉が光を散らします。"),
        ("황금 별 샹들리에", "졸업생들이 기증한 별 모양 등이에요.", "Golden Star Chandelier",
         "A star-shaped lamp given by the graduates.", "金の星シャンデリア", "卒業生が寄贈した星形のランプです。"),
    ]),
    (0, 15, "plant", [
        ("새싹 화분", "작은 새싹이 쑥쑥 자라요.", "Sprout Pot", "A little sprout growing fast.",
         "新芽の鉢", "小さな新芽がぐんぐん育ちます。"),
        ("해바라기 화분", "늘 해를 향해 웃는 꽃이에요.", "Sunflower Pot", "A flower that always smiles at the sun.",
         "ひまわりの鉢", "いつもお日さまに笑いかける花です。"),
        ("동문 기념수", "첫 졸업식 날 심은 작은 나무예요.", "Alumni Tree",
         "A small tree planted on the first graduation day.", "同窓記念樹", "最初の卒業式の日に植えた小さな木です。"),
    ]),
    (0, 14, "sofa", [
        ("나무 벤치", "손님이 잠시 쉬어 가는 벤치예요.", "Wooden Bench", "A bench where guests rest a while.",
         "木のベンチ", "お客さんがひと休みするベンチです。"),
        ("푹신한 소파", "앉으면 일어나기 싫어지는 소파예요.", "Cosy Sofa", "Once you sit, you never want to get up.",
         "ふかふかソファ", "座ると立ちたくなくなるソファです。"),
        ("벨벳 응접 세트", "귀한 손님을 맞는 응접 세트예요.", "Velvet Lounge Set",
         "For welcoming the most honoured guests.", "ベルベットの応接セット", "大切なお客さまを迎える応接セットです。"),
    ]),
    (1, 16, "fireplace", [
        ("벽돌 벽난로", "타닥타닥 장작 소리가 정겨워요.", "Brick Fireplace", "The crackle of logs feels like home.",
         "レンガの暖炉", "パチパチと薪の音がなつかしい暖炉です。"),
        ("대리석 벽난로", "하얀 대리석이 우아한 벽난로예요.", "Marble Fireplace", "Elegant white marble.",
         "大理石の暖炉", "白い大理石が優雅な暖炉です。"),
        ("황금 벽난로", "불꽃마저 금빛으로 빛나요.", "Golden Fireplace", "Even its flames glow golden.",
         "金の暖炉", "炎まで金色に輝きます。"),
    ]),
    (1, 21, "shelf", [
        ("책 선반", "선배들이 읽던 책이 꽂혀 있어요.", "Book Shelf", "Books the seniors used to read.",
         "本棚", "先輩たちが読んだ本が並んでいます。"),
        ("트로피 선반", "운동회 우승 트로피가 가득해요.", "Trophy Shelf", "Full of sports day trophies.",
         "トロフィー棚", "運動会の優勝トロフィーでいっぱいです。"),
        ("앨범 장식장", "졸업 앨범이 해마다 늘어 가요.", "Album Case", "Graduation albums, one more every year.",
         "アルバム棚", "卒業アルバムが毎年増えていきます。"),
    ]),
    (1, 12, "board", [
        ("코르크 게시판", "동창회 소식이 붙어 있어요.", "Cork Board", "Pinned with alumni news.",
         "コルク掲示板", "同窓会のお知らせが貼ってあります。"),
        ("졸업 사진판", "졸업생들의 웃는 얼굴이 모여 있어요.", "Graduate Photo Board",
         "The smiling faces of the graduates.", "卒業写真ボード", "卒業生の笑顔が集まっています。"),
        ("명예의 전당", "빛나는 동문들의 이름을 새겼어요.", "Hall of Fame", "The names of shining alumni.",
         "名誉の殿堂", "輝く同窓生の名前が刻まれています。"),
    ]),
    (2, 44, "curtain", [
        ("체크무늬 커튼", "햇살이 살며시 들어와요.", "Checked Curtains", "Let the sunshine in gently.",
         "チェックのカーテン", "日差しがそっと入ります。"),
        ("레이스 커튼", "바람에 살랑이는 레이스예요.", "Lace Curtains", "Lace that sways in the breeze.",
         "レースのカーテン", "風にそよぐレースです。"),
        ("벨벳 커튼", "금술이 달린 고급 커튼이에요.", "Velvet Drapes", "Fine drapes with golden tassels.",
         "ベルベットのカーテン", "金の房がついた上等なカーテンです。"),
    ]),
    (2, 47, "computer", [
        ("낡은 컴퓨터", "느리지만 아직 잘 돌아가요.", "Old Computer", "Slow, but it still works.",
         "古いパソコン", "遅いけれど、まだちゃんと動きます。"),
        ("새 컴퓨터", "동문 명단을 척척 정리해요.", "New Computer", "Sorts the alumni list in a flash.",
         "新しいパソコン", "同窓生名簿をさっと整理します。"),
        ("듀얼 모니터", "두 화면으로 일이 두 배 빨라요.", "Dual Monitors", "Two screens, twice as fast.",
         "デュアルモニター", "画面が2つで仕事も2倍速です。"),
    ]),
    (2, 48, "cabinet", [
        ("서류 상자", "서류를 차곡차곡 담아 둬요.", "File Box", "Keeps papers neatly stacked.",
         "書類ボックス", "書類をきちんとしまっておけます。"),
        ("철제 서류함", "튼튼한 서랍 세 칸짜리예요.", "Steel File Cabinet", "Three sturdy drawers.",
         "スチールの書類棚", "丈夫な引き出しが3段あります。"),
        ("원목 서류장", "오래된 기록도 깨끗하게 보관해요.", "Oak Archive", "Keeps even the oldest records clean.",
         "木製の書類棚", "古い記録もきれいに保管します。"),
    ]),
    (3, 11, "table", [
        ("둥근 탁자", "동문들이 모여 차를 마셔요.", "Round Table", "Where the alumni gather for tea.",
         "丸テーブル", "同窓生が集まってお茶を飲みます。"),
        ("회의 테이블", "동창회 회의가 열리는 곳이에요.", "Meeting Table", "Where alumni meetings are held.",
         "会議テーブル", "同窓会の会議が開かれる場所です。"),
        ("연회 테이블", "축하 파티를 위한 긴 식탁이에요.", "Banquet Table", "A long table for celebrations.",
         "宴会テーブル", "お祝いパーティー用の長いテーブルです。"),
    ]),
    (3, 45, "screen", [
        ("대나무 가리개", "시원한 대나무 병풍이에요.", "Bamboo Screen", "A cool bamboo folding screen.",
         "竹のついたて", "涼しげな竹の屏風です。"),
        ("꽃무늬 병풍", "봄꽃이 가득 그려져 있어요.", "Flower Screen", "Painted full of spring flowers.",
         "花柄の屏風", "春の花がいっぱいに描かれています。"),
        ("황금 병풍", "학교의 역사가 금빛으로 담겼어요.", "Golden Screen", "The school's history in gold.",
         "金の屏風", "学校の歴史が金色に描かれています。"),
    ]),
    (3, 22, "trophy", [
        ("유리 진열장", "기념품을 모아 두는 진열장이에요.", "Glass Case", "A case for keepsakes.",
         "ガラスケース", "記念品を集めておくケースです。"),
        ("메달 진열장", "대회에서 딴 메달이 반짝여요.", "Medal Case", "Medals from every contest.",
         "メダルケース", "大会で取ったメダルが輝きます。"),
        ("왕관 진열장", "전설의 졸업생이 남긴 왕관이에요.", "Crown Case", "A crown left by a legendary graduate.",
         "王冠のケース", "伝説の卒業生が残した王冠です。"),
    ]),
]


def fmt(v):
    v = round(float(v), 4)
    return str(int(v)) if v.is_integer() else f"{v:.4f}".rstrip("0")


def quote(s):
    return '"' + s.replace('"', '""') + '"' if any(c in s for c in ',"\n') else s


def main():
    rows = [["no", "storey", "slot", "slotText", "picture", "ko", "ko_desc", "price", "starsPerMin",
             "en", "en_desc", "ja", "ja_desc"]]
    number = 0
    slot_of = {}
    for storey, caption, kind, items in SLOTS:
        slot = slot_of.get(storey, 0)
        slot_of[storey] = slot + 1
        for i, (ko, kod, en, end, ja, jad) in enumerate(items):
            price = round(PRICE[storey][i] * SLOT_FACTOR[slot], -1)
            makes = round(MAKES[storey][i] * SLOT_FACTOR[slot], 1)
            rows.append([str(number), str(storey), str(slot), str(caption), f"{kind}{i}", ko, kod, fmt(price),
                         fmt(makes), en, end, ja, jad])
            number += 1
    assert all(n <= slot_of[0] for n in slot_of.values()), "no storey may have more slots than the first"
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        for r in rows:
            f.write(",".join(quote(c) for c in r) + "\n")


if __name__ == "__main__":
    main()
