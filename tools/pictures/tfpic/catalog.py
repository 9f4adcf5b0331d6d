"""Every group the build makes: the atlases the loading scene loads by name, the loose files, particles, armatures."""
from tfpic.picture import Group
from tfpic.art import tiles, dialogs, language, hud, result, scenes, effects, misc, home, menus, rewards, shop, battle
from tfpic.art import seasonal
from tfpic.art import battle_over
from tfpic.art import homepage
from tfpic.art import battle_play


def groups():
    g = [
        Group("block", tiles.skin_tiles(["black", "pink", "yellow", "violet", "blue", "cyan", "green"]),
              atlas="img/block.plist"),
        Group("block1", tiles.skin_tiles(["littlestara", "littlestarb", "xmas", "xmasnew"]) + tiles.special_tiles(),
              atlas="img/block1.plist"),
        Group("fadeblock", tiles.skin_tiles(["fade0", "fade1", "fade2", "fade3"]) + tiles.fade_outlines(),
              atlas="img/fadeblock.plist"),
        Group("files_tiles", [tiles.xmas_start()]),
        Group("game", hud.game_frames(), atlas="img/game.plist"),
        Group("game_2", dialogs.game2_frames(), atlas="img/game_2.plist"),
        Group("gameover", result.gameover_frames(), atlas="img/gameover.plist"),
        Group("home", misc.home_frames() + home.home_frames(), atlas="img/home.plist"),
        Group("home_2", home.home2_frames() + menus.home2_frames() + rewards.home2_frames(), atlas="img/home_2.plist"),
        Group("home_3", home.home3_frames() + menus.home3_frames() + rewards.home3_frames() + misc.medal_frames() + seasonal.home3_frames(), atlas="img/home_3.plist"),
        Group("battle", misc.battle_frames() + battle.frames() + battle_play.frames(), atlas="img/battle.plist"),
        Group("shopstore", [home.shop_tab_icon(), rewards.experience_icon()] + shop.frames(),
              atlas="shopstore/shopstore.plist"),
        Group("appwall", misc.appwall_frames(), atlas="img/appwall.plist"),
        Group("first_song", [scenes.skip_arrow()] + home.first_song_frames(), atlas="img/first_song.plist"),
        Group("keyboar_tips", misc.keyboard_frames(), atlas="img/keyboar_tips.plist"),
        Group("files_dialogs", dialogs.files()),
        Group("files_hud", hud.files()),
        Group("files_result", result.files()),
        Group("files_screens", scenes.files()),
        Group("files_little_star", scenes.little_star_files()),
        Group("files_fade", scenes.fade_files()),
        Group("files_ads", misc.ads_files()),
        Group("files_home", home.files()),
        Group("files_menus", menus.files()),
        Group("files_rewards", rewards.files()),
        Group("files_medals", misc.medal_files()),
        Group("files_avatars", misc.avatar_files()),
        Group("files_battle", battle.files()),
        Group("files_seasonal", seasonal.files()),
        Group("battle_over", battle_over.frames(), atlas="img/battle_over.plist"),
        Group("files_battle_over", battle_over.files()),
        Group("files_homepage", homepage.files(), texts=homepage.texts()),
        Group("files_battle_play", battle_play.files()),
    ]
    g += effects.particle_groups()
    g += effects.armature_groups()
    g.append(battle_over.battle_win())
    g.append(shop.skin_obtain())
    for folder in language.FOLDERS:
        g.append(Group("language_" + folder, language.frames(folder),
                       atlas="language/%s/multilanguage.plist" % folder))
    names = [x.name for x in g]
    assert len(names) == len(set(names)), "group names repeat"
    return g
