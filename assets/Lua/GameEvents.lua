-- The random events of the map's event nodes.
--
-- Each event: id, title, description, image, an optional condition(ctx) and
-- its options. Each option: id, text, close_panel (a real boolean), an optional
-- enable_if(ctx) and on_select(ctx), which returns ok and, for a second page,
-- a refresh table { refresh = { title, description, image, options } }.
-- ctx holds layerId, money, hp, maxHp, cardCount, creatureCardCount,
-- skillCardCount, skillCanAddLoyaltyCount and skillCanAddExhaustCount.
-- The game is changed only through EventEffectBridge; card, item and scene
-- types are given by name.

local Bridge = EventEffectBridge

local function leave(text)
  return { id = "opt_leave", text = text or "离开", close_panel = true, on_select = function() return true end }
end

GameEvents = {
  events = {
    {
      id = "graffiti_commission",
      title = "涂鸦委托",
      description = "街角的委托人举着一块空白画板：“帮我给一张卡牌重新画上新样子吧，画得好，报酬少不了。”",
      image = "Image/Imitator",
      condition = function(ctx) return ctx.creatureCardCount + ctx.skillCardCount > 0 end,
      options = {
        { id = "opt_paint", text = "接下委托（重绘一张卡牌，获得 20~100 金币）", close_panel = true,
          on_select = function()
            Bridge.RequestPaintCardAndGainRandomMoney(20, 100, "")
            return true
          end },
        leave("婉拒"),
      },
    },
    {
      id = "wandering_merchant",
      title = "流浪商人",
      description = "一个背着大包的商人拦住了你：“只要 <color=#FFD700>60</color> 金币，包里的东西随你摸一件。”",
      image = "Image/Merchant",
      condition = function(ctx) return ctx.money >= 30 end,
      options = {
        { id = "opt_buy", text = "花 60 金币摸一件", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 60 end,
          on_select = function()
            if not Bridge.SpendMoney(60) then return false end
            Bridge.GainRandomItem({ "Cola", "Wire", "Pill", "Sunglasses" })
            return true
          end },
        { id = "opt_haggle", text = "讨价还价（30 金币，随机一张植物牌）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 30 end,
          on_select = function()
            if not Bridge.TryCostMoney(30) then return false end
            Bridge.GainRandomCard({ "PeaShooter", "Repeater", "Sunflower" })
            return true
          end },
        leave(),
      },
    },
    {
      id = "blood_altar",
      title = "血之祭坛",
      description = "祭坛上刻着一行字：献出鲜血者，必有所得。",
      image = "Image/Altar",
      condition = function(ctx) return ctx.hp > 10 end,
      options = {
        { id = "opt_bleed", text = "失去 8 点生命，获得一张随机卡牌", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 8 end,
          on_select = function()
            if not Bridge.LoseHp(8) then return false end
            Bridge.AddCardRandom({ "CherryBomb", "Squash", "Threepeater" })
            return true
          end },
        { id = "opt_vow", text = "失去 5 点最大生命，获得 80 金币", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 5 end,
          on_select = function()
            if not Bridge.LoseMaxHp(5) then return false end
            Bridge.GainMoney(80)
            return true
          end },
        leave(),
      },
    },
    {
      id = "oath_of_loyalty",
      title = "忠诚誓约",
      description = "一位老骑士请你立下誓言：付出一些生命上限，让一张技能牌永远追随你。",
      image = "Image/Oath",
      condition = function(ctx) return ctx.skillCanAddLoyaltyCount > 0 and ctx.maxHp > 4 end,
      options = {
        { id = "opt_swear", text = "失去 4 点最大生命：一张技能牌获得“忠诚”，费用 +1", close_panel = true,
          on_select = function()
            Bridge.RequestEventPickSkillForLoyaltyAfterMaxHpLoss(4)
            return true
          end },
        { id = "opt_swear_light", text = "失去 6 点最大生命：一张技能牌获得“忠诚”", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 6 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTag(6, "Loyalty", "选择 1 张技能牌，添加“忠诚”")
            return true
          end },
        leave(),
      },
    },
    {
      id = "forgotten_shrine",
      title = "被遗忘的神龛",
      description = "神龛前的香炉里还剩一点余烬。你可以让一张技能牌在使用后燃尽，换来更纯粹的力量。",
      image = "Image/Shrine",
      condition = function(ctx) return ctx.skillCanAddExhaustCount > 0 end,
      options = {
        { id = "opt_burn", text = "一张技能牌获得“消耗”", close_panel = true,
          on_select = function()
            Bridge.RequestEventPickSkillForExhaust()
            return true
          end },
        { id = "opt_pray", text = "虔诚祈祷：一张技能牌获得“消耗”", close_panel = true,
          on_select = function()
            Bridge.RequestSelectSkillAddTag("Exhaust", "选择 1 张技能牌，添加“消耗”")
            return true
          end },
        { id = "opt_bargain", text = "失去 3 点最大生命：一张技能牌获得“消耗”，费用 -1", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 3 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTagAndCost(3, "Exhaust", -1, "选择 1 张技能牌，添加“消耗”并使费用 -1")
            return true
          end },
        leave(),
      },
    },
    {
      id = "compost_heap",
      title = "堆肥",
      description = "一堆散发着泥土气息的堆肥。把不需要的卡牌埋进去，也许能长出新的希望。",
      image = "Image/Compost",
      condition = function(ctx) return ctx.cardCount >= 3 end,
      options = {
        { id = "opt_compost", text = "移除 1 张牌，获得 1 张向日葵", close_panel = true,
          on_select = function()
            Bridge.RequestSelectCardsAndRemoveThenGainCards(1, "Sunflower", 1, "")
            return true
          end },
        { id = "opt_compost_two", text = "移除 2 张牌", close_panel = true,
          enable_if = function(ctx) return ctx.cardCount >= 5 end,
          on_select = function()
            Bridge.RequestRemoveCardsAndAddCards(2, "Sunflower", 0, "选择 2 张牌埋进堆肥")
            return true
          end },
        leave(),
      },
    },
    {
      id = "fragile_greenhouse",
      title = "易碎温室",
      description = "温室的玻璃薄如蝉翼，里面的植物却生机勃勃。",
      image = "Image/Greenhouse",
      condition = function(ctx) return ctx.creatureCardCount > 0 end,
      options = {
        { id = "opt_fragile", text = "一张植物：最大生命变为 1，攻击力翻倍", close_panel = true,
          on_select = function()
            Bridge.RequestSelectPlantForFragilePowerTrade("")
            return true
          end },
        { id = "opt_nurture", text = "悉心照料：至多 2 张植物最大生命 +3", close_panel = true,
          on_select = function()
            Bridge.RequestSelectPlantsForMaxHealthBonus(2, 3, "")
            return true
          end },
        leave(),
      },
    },
    {
      id = "seed_market",
      title = "种子集市",
      description = "集市上摆满了各式各样的种子袋。",
      image = "Image/Market",
      options = {
        { id = "opt_choose", text = "从 3 种植物中挑选 1 种", close_panel = true,
          on_select = function()
            Bridge.RequestSelectRandomPlantsToGain(3, 1, "")
            return true
          end },
        { id = "opt_bulk", text = "花 40 金币买两袋豌豆", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 40 end,
          on_select = function()
            if not Bridge.SpendMoney(40) then return false end
            Bridge.GainCards("PeaShooter", 2)
            return true
          end },
        leave(),
      },
    },
    {
      id = "withering_mist",
      title = "枯萎之雾",
      description = "一阵灰色的雾气笼罩了你的牌组，卡牌在雾中慢慢变了模样。",
      image = "Image/Mist",
      condition = function(ctx) return ctx.cardCount >= 2 end,
      options = {
        { id = "opt_transform", text = "变化 2 张牌，获得 1 张枯萎", close_panel = true,
          on_select = function()
            Bridge.RequestTransformCardsAndGainWither(2, 1, "")
            return true
          end },
        { id = "opt_breathe", text = "深吸一口：获得 1 张枯萎和 1 张坚果墙", close_panel = true,
          on_select = function()
            Bridge.AddCards("Wither", 1)
            Bridge.AddCard("NutsWall")
            return true
          end },
        leave(),
      },
    },
    {
      id = "old_well",
      title = "古井",
      description = "井底传来回声。你可以向井里投一枚硬币许愿，或者顺着绳子下去看看。",
      image = "Image/Well",
      options = {
        { id = "opt_wish", text = "投 10 金币许愿", close_panel = false,
          enable_if = function(ctx) return ctx.money >= 10 end,
          on_select = function()
            if not Bridge.TryCostMoney(10) then return false end
            local text = Bridge.IsMobilePlatform() and "你轻触水面，" or "你俯身看向水面，"
            return true, { refresh = {
              title = "古井的回应",
              description = text .. "一枚闪亮的东西浮了上来。",
              options = {
                { id = "opt_take_item", text = "拿起它", close_panel = true,
                  on_select = function() Bridge.AddItemRandom({ "Scallion", "BottledSun" }) return true end },
                { id = "opt_take_card", text = "捞起一张湿漉漉的卡牌", close_panel = true,
                  on_select = function() Bridge.GainCard("Sunflower") return true end },
              },
            } }
          end },
        { id = "opt_climb", text = "顺着绳子下去（失去 3 点生命）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 3 end,
          on_select = function()
            if not Bridge.TryLoseHp(3) then return false end
            Bridge.AddItem("SolarPanel")
            return true
          end },
        { id = "opt_rest", text = "在井边的湖畔休息", close_panel = true,
          on_select = function()
            if not Bridge.OpenScene("Lake") then Bridge.GainItem("Cola") end
            return true
          end },
        leave(),
      },
    },
    {
      id = "tide_pool",
      title = "潮池",
      description = "退潮后的礁石间留下一汪清水，贝壳和海草之间似乎藏着什么东西。",
      image = "Image/TidePool",
      options = {
        { id = "opt_dig", text = "伸手去捞（失去 4 点生命，随机一件：水壶/小圆盾/袜子）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 4 end,
          on_select = function()
            if not Bridge.TryLoseHp(4) then return false end
            Bridge.AddItemRandom({ "Kettle", "SmallRoundShield", "Socks" })
            return true
          end },
        { id = "opt_paddle", text = "在水边歇脚（前往湖畔）", close_panel = true,
          on_select = function()
            return Bridge.OpenScene("Lake")
          end },
        leave(),
      },
    },
    {
      id = "lost_caravan",
      title = "迷路的商队",
      description = "一辆满载货物的推车陷在泥里，车夫满头大汗：“搭把手吧，我不会亏待你！”",
      image = "Image/Caravan",
      options = {
        { id = "opt_push", text = "帮忙推车（失去 6 点生命，获得 90 金币）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 6 end,
          on_select = function()
            if not Bridge.LoseHp(6) then return false end
            Bridge.GainMoney(90)
            return true
          end },
        { id = "opt_buy_cart", text = "买下那辆破推车（70 金币，获得“破推车”）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 70 end,
          on_select = function()
            if not Bridge.SpendMoney(70) then return false end
            Bridge.GainItem("BrokenPushcart")
            return true
          end },
        leave("绕开泥地"),
      },
    },
    {
      id = "moonlit_garden",
      title = "月下花园",
      description = "月光洒在一片无人照看的花园里，每一株植物都在轻轻摇曳。",
      image = "Image/MoonGarden",
      options = {
        { id = "opt_pick_flower", text = "采下一朵双子花（失去 3 点最大生命，获得 1 张双子向日葵）", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 3 end,
          on_select = function()
            if not Bridge.TryLoseMaxHp(3) then return false end
            Bridge.AddCard("TwinSunflower")
            return true
          end },
        { id = "opt_wander", text = "在花丛中挑选（从 4 种植物中挑选 1 种）", close_panel = true,
          on_select = function()
            Bridge.RequestSelectRandomPlantsToGain(4, 1, "")
            return true
          end },
        leave(),
      },
    },
    {
      id = "gravedigger",
      title = "掘墓人",
      description = "一个扛着铁锹的老人靠在墓碑上：“给我点酒钱，我就替你挖；或者，你也有什么想埋掉的？”",
      image = "Image/Grave",
      options = {
        { id = "opt_dig_grave", text = "付 50 金币请他挖开坟墓（获得“墓碑”）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 50 end,
          on_select = function()
            if not Bridge.TryCostMoney(50) then return false end
            Bridge.AddItem("Tombstone")
            return true
          end },
        { id = "opt_bury", text = "埋葬 1 张牌（移除 1 张牌）", close_panel = true,
          enable_if = function(ctx) return ctx.cardCount >= 2 end,
          on_select = function()
            Bridge.RequestRemoveCardsAndAddCards(1, "Sunflower", 0, "选择 1 张牌埋葬")
            return true
          end },
        leave(),
      },
    },
    {
      id = "sun_festival",
      title = "阳光节",
      description = "村民们围着一面金色的旗帜跳舞，摊位上堆满了与阳光有关的东西。",
      image = "Image/Festival",
      options = {
        { id = "opt_beans", text = "买一袋阳光豆（30 金币，获得 2 张阳光豆）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 30 end,
          on_select = function()
            if not Bridge.SpendMoney(30) then return false end
            Bridge.GainCards("SunBean", 2)
            return true
          end },
        { id = "opt_lottery", text = "抽奖（40 金币，随机一件：瓶装阳光/太阳能板/大葱）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 40 end,
          on_select = function()
            if not Bridge.TryCostMoney(40) then return false end
            Bridge.GainRandomItem({ "BottledSun", "SolarPanel", "Scallion" })
            return true
          end },
        { id = "opt_dance", text = "一起跳舞（获得 25 金币）", close_panel = true,
          on_select = function()
            Bridge.GainMoney(25)
            return true
          end },
      },
    },
    {
      id = "frozen_lake",
      title = "冰封湖面",
      description = "湖面结了厚厚的冰，冰下隐约闪着蓝光。",
      image = "Image/FrozenLake",
      options = {
        { id = "opt_break_ice", text = "凿开冰面（失去 5 点生命，获得“霜之碎片”）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 5 end,
          on_select = function()
            if not Bridge.TryLoseHp(5) then return false end
            Bridge.GainItem("FrostShard")
            return true
          end },
        { id = "opt_skate", text = "冰上滑行（失去 2 点最大生命：一张技能牌获得“消耗”，费用 -1）", close_panel = true,
          enable_if = function(ctx) return ctx.skillCanAddExhaustCount > 0 and ctx.maxHp > 2 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTagAndCost(2, "Exhaust", -1, "选择 1 张技能牌，添加“消耗”并使费用 -1")
            return true
          end },
        leave(),
      },
    },
    {
      id = "mad_scientist",
      title = "疯狂科学家",
      description = "实验室里冒着绿色的烟：“别怕，只是一点点小小的改造！”",
      image = "Image/Lab",
      condition = function(ctx) return ctx.cardCount >= 1 end,
      options = {
        { id = "opt_mutate", text = "接受改造（变化 1 张牌，获得 1 张枯萎）", close_panel = true,
          on_select = function()
            Bridge.RequestTransformCardsAndGainWither(1, 1, "")
            return true
          end },
        { id = "opt_sell_blood", text = "出售血样（失去 4 点最大生命，获得 60 金币）", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 4 end,
          on_select = function()
            if not Bridge.TryLoseMaxHp(4) then return false end
            Bridge.GainMoney(60)
            return true
          end },
        leave("逃出实验室"),
      },
    },
    {
      id = "traveling_bard",
      title = "吟游诗人",
      description = "一位诗人拨着琴弦：“旅人，想听一首关于你的歌吗？”",
      image = "Image/Bard",
      options = {
        { id = "opt_listen", text = "付 20 金币听一曲", close_panel = false,
          enable_if = function(ctx) return ctx.money >= 20 end,
          on_select = function()
            if not Bridge.SpendMoney(20) then return false end
            return true, { refresh = {
              title = "余音绕梁",
              description = "歌声里讲的是一场还没打完的仗。诗人问你还想要什么。",
              options = {
                { id = "opt_encore", text = "再来一首（随机一张技能牌：阳光斩/急救/雷击）", close_panel = true,
                  on_select = function() Bridge.AddCardRandom({ "SunSlash", "FirstAid", "Thunder" }) return true end },
                { id = "opt_applaud", text = "鼓掌离开", close_panel = true,
                  on_select = function() return true end },
              },
            } }
          end },
        { id = "opt_sing", text = "和他合唱（失去 3 点最大生命：一张技能牌获得“忠诚”）", close_panel = true,
          enable_if = function(ctx) return ctx.skillCanAddLoyaltyCount > 0 and ctx.maxHp > 3 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTag(3, "Loyalty", "选择 1 张技能牌，添加“忠诚”")
            return true
          end },
        leave(),
      },
    },
    {
      id = "overgrown_path",
      title = "蔓生小径",
      description = "藤蔓爬满了小路，荆棘之间却长着一株格外结实的坚果。",
      image = "Image/Vines",
      options = {
        { id = "opt_clear", text = "清理藤蔓（失去 3 点生命：至多 1 张植物最大生命 +4）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 3 and ctx.creatureCardCount > 0 end,
          on_select = function()
            if not Bridge.TryLoseHp(3) then return false end
            Bridge.RequestSelectPlantsForMaxHealthBonus(1, 4, "")
            return true
          end },
        { id = "opt_take_nut", text = "挖走那株坚果（获得 1 张坚果墙）", close_panel = true,
          on_select = function()
            Bridge.AddCard("NutsWall")
            return true
          end },
        leave("原路返回"),
      },
    },
    {
      id = "abandoned_camp",
      title = "废弃营地",
      description = "营火的余烬尚温，帐篷里散落着前人留下的补给。",
      image = "Image/Camp",
      options = {
        { id = "opt_rest_fire", text = "在营火旁休整（前往营火）", close_panel = true,
          on_select = function()
            return Bridge.OpenScene("Fire")
          end },
        { id = "opt_search", text = "翻找帐篷（失去 2 点生命，随机一件：急救包/糖果/法棍）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 2 end,
          on_select = function()
            if not Bridge.LoseHp(2) then return false end
            Bridge.AddItemRandom({ "FirstAidKit", "Candy", "Baguette" })
            return true
          end },
        leave(),
      },
    },
  },
}
